// The enrolment wizard's execution page on the demo school's centre, in a
// small screen wired as the wizard wires it: the enrolment of job 347 is
// carried out on the embedded server for a new participant, an existing one,
// an HVN registration and a waiting-list enrolment; the invoices of job 338,
// the print loop with a test print callback, the questionnaire and the
// MiFare card through the list reader.

#include "Fravwoinschrijvinglog.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Frmpersoonvragenlijst.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Mifare.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>

// Failed QStringList comparisons, the main form of check below, print their elements through this
// function too. It is static, so every test source that wants it carries its own.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cRaes = 97418;
constexpr int cKoken = 98201;    // organised training variant
constexpr int cKokenImv = 98207; // its module variant
constexpr int cNT2 = 98202;
// The same number as cKoken but a different kind of key: this one goes into J_INTEGER4 of a course
// row, cKoken into J_INTEGER5.
constexpr int cNT2Imv = 98201;
// Goes into J_INTEGER8 of a course row and comes back in VL_EDUCATIEFVERLOF_FK of the career made
// from it.
constexpr int cEDU = 98205;
constexpr int cContant = 97901;

// A job value with its type: b byte, i 32-bit integer, c currency, - none.
QString Waarde(const QVariant& v)
{
    // Null is tested before the types, because a null value that still has an integer type would
    // otherwise be written as i0 instead of a dash.
    if (!v.isValid() || v.isNull())
        return S("-");
    // The exact type is compared, not whether the value can be converted: a byte 1 gives b1 and an
    // integer 1 gives i1. Job data with the right number in the wrong type therefore fails the
    // comparison.
    if (v.metaType() == QMetaType::fromType<qint8>())
        return S("b%1").arg(int(v.value<qint8>()));
    if (v.metaType() == QMetaType::fromType<qint32>())
        return S("i%1").arg(v.toInt());
    if (v.metaType() == QMetaType::fromType<Currency>())
        return S("c%1").arg(v.value<Currency>().ToDouble());
    return v.toString();
}

// Plays the wizard around the page. The helpers put rows of one job into JOBDATA as the earlier
// pages would, Verwerk runs the page over them, and the cases then compare the job calls in FJobs,
// the page's log, the prints in FGedrukt and the database. FJobID ties the rows, the participant
// dataset and the job calls together.
class FravwoinschrijvinglogTest : public TModuleTest
{
protected:
    FravwoinschrijvinglogTest() : TModuleTest("FravwoinschrijvinglogTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        // A failed assertion here skips the test body but not TearDown, which then meets an empty
        // FPagina and FScherm. Resetting an empty unique_ptr does nothing.
        ASSERT_TRUE(FFotos.isValid());
        // FotoMap is a program-wide setting that is changed in place. The closing slash is needed
        // because file names are pasted straight behind it. The subfolder does not exist yet at
        // this point.
        Adminprefs::FotoMap() = FFotos.path() + S("/fotos/");
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        FJobID = FScherm->GetJobID();
        FCursist = FScherm->CreateClientDataSet(S("DSPIWCursist"));
        // The participant dataset reads the rows of this job only, so the parameter has to be set
        // before Verwerk opens it.
        FCursist->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        FPagina = std::make_unique<TVWOInschrijvingLogFrame>(FScherm.get());
        FPagina->SetConnection(FServer.Connection());
        FPagina->Cursist = FCursist;
        // The call is noted before it is carried out, so a job that fails on the server is in the
        // list as well. An entry reads like 347 [b0,b0,i-1]: the job type, then the values with
        // their types.
        FPagina->ExecJob = [this](int type, int id, const QVariant& data) {
            QStringList waarden;
            for (const QVariant& v : data.toList())
                waarden << Waarde(v);
            FJobs << S("%1 [%2]").arg(type).arg(waarden.join(QLatin1Char(',')));
            FLog << S("job %1").arg(type);
            return FScherm->ExecuteJob(type, id, data);
        };
        FPagina->OnGetJobid = [this] { return FScherm->GetJobID(); };
        // Stands in for the printer and notes the document with the number of rows in
        // inschrijvingen, for example Factuur:2.
        FPagina->FOnPrint = [this](const QString& document, TQumoClientDataSet* cursist, TQumoClientDataSet* facturen,
                                   TQumoClientDataSet* inschrijvingen) {
            EXPECT_TRUE(cursist && cursist->Active());
            EXPECT_TRUE(facturen && facturen->Active());
            FGedrukt << S("%1:%2").arg(document).arg(inschrijvingen->RecordCount());
            // FFouten is the number of prints that still have to fail. The print is noted before
            // this point, so a failed attempt counts in FGedrukt too.
            if (FFouten > 0) {
                --FFouten;
                Qumoutils::RaiseClientError(S("Printer niet klaar"));
            }
        };
    }

    void TearDown() override
    {
        // The reader is set program-wide, so it is taken away here to keep one case's cards from
        // reaching the next.
        Mifare::SetReader(nullptr);
        // The page goes before the screen: it was built on the screen, holds the screen's dataset,
        // and its events call the screen.
        FPagina.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    // Writes a row straight into the job's data, without any page. The record types used here are
    // 0 for the participant, 1 for a course, 3 for a payment, 4 for an amount and 6 for a card
    // that was read; the invoice step adds type 7 itself.
    void Rij(int type, const TParamValues& velden) { FServer.Session()->InsertJobRow(347, FJobID, type, velden); }

    // Takes the highest id over all jobs of this type, not just this one, so the answer is right
    // only directly after the insert.
    int LaatsteRij() { return Value(S("SELECT MAX(J_ID) FROM JOBDATA WHERE J_JOBTYPE = 347")).toInt(); }

    void Bestaand(int leerling = cRaes)
    {
        // The third value is the participant. The server's preparation makes the participant row
        // of type 0 that the photo case later updates, so no Rij of that type is needed.
        FScherm->PrepareJob(347, FJobID, TQumoForm::CreateJobData({0, 0, leerling, 0.0, -1, -1, -1, -1, 0}));
    }

    void Nieuw()
    {
        // -1 means that the participant has no id yet. The page passes it on as i-1 in all three
        // steps, and the server keeps track of the id it hands out.
        Rij(0, {{S("J_INTEGER1"), -1},
                {S("J_TEXT1"), S("Lotte")},
                {S("J_TEXT2"), S("Vermeulen")},
                {S("J_TEXT4"), S("95061212345")},
                {S("J_SHORTTEXT1"), S("V")},
                {S("J_SHORTTEXT2"), S("-")},
                {S("J_DATE1"), QDate(1995, 6, 12)},
                {S("J_LONGTEXT3"), S("Molenstraat")},
                {S("J_SHORTTEXT4"), S("4")},
                {S("J_TEXT6"), S("011 44 55 66")}});
    }

    // A course row of the centre; answers its J_ID.
    int Cursus(int cio, int imv, int instelling = 7701, const TParamValues& meer = {})
    {
        // The parameters run cio, imv, while the columns take imv in J_INTEGER4 and cio in
        // J_INTEGER5. J_DATE3 becomes the enrolment date and J_DATE1 the start of the career.
        TParamValues velden{{S("J_INTEGER4"), imv},
                            {S("J_INTEGER5"), cio},
                            {S("J_INTEGER16"), instelling},
                            {S("J_BOOLEAN1"), S("-")},
                            {S("J_DATE1"), QDate(2027, 9, 12)},
                            {S("J_DATE2"), QDate(2028, 1, 30)},
                            {S("J_DATE3"), QDate(2027, 9, 1)}};
        // Extra fields are appended to the standard ones. The cases use this for columns that are
        // not in the list above, such as J_INTEGER8 and J_INTEGER17.
        velden << meer;
        Rij(1, velden);
        return LaatsteRij();
    }

    void Bedrag(int cursus, int cio, int soort, double bedrag, bool geweigerd = false)
    {
        // J_INTEGER6 ties the amount to the J_ID that Cursus returned, so the course row has to
        // exist first. Amounts are stored in ten-thousandths: 50 becomes 500000. A plus in
        // J_BOOLEAN1 marks a refused amount, which is not charged.
        Rij(4, {{S("J_INTEGER4"), soort},
                {S("J_INTEGER6"), cursus},
                {S("J_INTEGER10"), cio},
                {S("J_CURRENCY1"), qint64(bedrag * 10000)},
                {S("J_BOOLEAN1"), geweigerd ? S("+") : S("-")}});
    }

    void Betaling(int cio, double bedrag)
    {
        // A payment hangs on the training variant only and not on a course row, unlike an amount.
        Rij(3, {{S("J_INTEGER4"), cContant}, {S("J_INTEGER10"), cio}, {S("J_CURRENCY1"), qint64(bedrag * 10000)}});
    }

    // Arrives on the page with the confirmation answered OK.
    void Verwerk(TModalResult bevestiging = mrOk)
    {
        // Rows were added or changed after the dataset may have been opened, so it is closed and
        // opened again to read them.
        FCursist->Close();
        FCursist->Open();
        FPagina->InitFrame();
        // The answer has to be ready beforehand: the whole enrolment, including the printing and
        // this question, runs inside LoadData. Part of the question's text is enough to recognise
        // it.
        FDialogs.ExpectQuestion(bevestiging, S("printopdracht"));
        FPagina->LoadData();
    }

    QStringList Log() const { return FPagina->LogRegels(); }

    // The eID row of a card read with this chip number.
    static TParamValues Kaart(const QString& chip)
    {
        // J_TEXT2 holds the chip number by which a stored card is found again. In this row
        // J_EXTRALONGTEXT1 is the nationality, while in the participant row the same column holds
        // the path of the photo.
        return {{S("J_TEXT1"), S("592123456789")},        {S("J_TEXT2"), chip},
                {S("J_TEXT3"), S("95061212345")},         {S("J_DATE1"), QDate(2022, 3, 1)},
                {S("J_DATE2"), QDate(2032, 3, 1)},        {S("J_DATE3"), QDate(1995, 6, 12)},
                {S("J_LONGTEXT3"), S("Hasselt")},         {S("J_EXTRALONGTEXT1"), S("Belg")},
                {S("J_EXTRALONGTEXT2"), S("Vermeulen")},  {S("J_EXTRALONGTEXT3"), S("Lotte")},
                {S("J_SHORTTEXT3"), S("V")},              {S("J_INTEGER19"), 1}};
    }

    // Declared before FPagina on purpose: members are destroyed in reverse order, so the page also
    // goes first when TearDown has not reset them.
    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TVWOInschrijvingLogFrame> FPagina;
    // Made by FScherm and not deleted here, so it must not be used once the screen is gone.
    TQumoClientDataSet* FCursist = nullptr;
    QTemporaryDir FFotos;
    int FJobID = 0;
    QStringList FJobs;
    QStringList FLog;
    QStringList FGedrukt;
    int FFouten = 0;
};

// The log of an enrolment without card, photo, invoice or prints. Cases with more steps insert
// their lines by index: 1 comes right after the participant step, 3 right after the amounts.
const QStringList cStappen{S("Aanmaken/aanpassen cursist"),
                           S("Cursist plaatsen in cursussen"),
                           S("Registreren bedragen"),
                           QString(),
                           S("Klaar."),
                           QString(),
                           S("De cursist werd met succes ingeschreven.")};

TEST_F(FravwoinschrijvinglogTest, ANewParticipantIsCreatedEnrolledAndCharged)
{
    Nieuw();
    // The identity card read and the photo taken on the participant page.
    Rij(6, Kaart(S("534C4F54")));
    // Both the temporary folder and the start of the name matter: the page takes a photo only from
    // a file like this, as the case with other pictures shows.
    QTemporaryFile bron(QDir::tempPath() + S("/qumo-eid-XXXXXX.jpg"));
    // The page itself removes the file after taking the photo over, which is checked below, so Qt
    // must not claim the removal.
    bron.setAutoRemove(false);
    ASSERT_TRUE(bron.open());
    QImage beeld(20, 30, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    ASSERT_TRUE(beeld.save(&bron, "JPG"));
    bron.close();
    Exec(S("UPDATE JOBDATA SET J_EXTRALONGTEXT1 = '%1' WHERE J_JOBID = %2 AND J_TYPERECORD = 0")
             .arg(bron.fileName())
             .arg(FJobID));
    const int koken = Cursus(cKoken, cKokenImv, 7701, {{S("J_INTEGER8"), cEDU}});
    Bedrag(koken, cKoken, 0, 50);
    Bedrag(koken, cKoken, 1, 12);
    // This amount is refused, so the server may hold only the 50 and the 12 afterwards.
    Bedrag(koken, cKoken, 1, 8, true);
    // Less than the 62 that is charged. The payment is stored as it was made and does not change
    // the amounts due.
    Betaling(cKoken, 40);
    // Switches on the print of the Inschrijvingsbewijs, and with it the last line of the log.
    FPagina->FPIB = true;
    Verwerk();
    EXPECT_EQ(Log(), (QStringList{S("Aanmaken/aanpassen cursist"), S("eID cursist bewaren"), S("Pasfoto cursist bewaren"),
                                  S("Cursist plaatsen in cursussen"), S("Registreren bedragen"), QString(), S("Klaar."),
                                  QString(), S("De cursist werd met succes ingeschreven."),
                                  S("Afdrukken inschrijvingsbewijs")}));
    // The first value is the step: 0 for the participant, 1 for the courses, 2 for the amounts.
    // The third is the participant, still -1 in the later steps although the first one has created
    // him by then.
    EXPECT_EQ(FJobs, (QStringList{S("347 [b0,b0,i-1]"), S("347 [b1,b0,i-1,c0,i-1,i-1,i-1]"),
                                  S("347 [b2,b0,i-1,-,-,-]")}));
    const int nieuw = Value(S("SELECT LL_ID FROM LEERLING WHERE LL_NAAM = 'Vermeulen' AND LL_VOORNAAM = 'Lotte'")).toInt();
    ASSERT_GT(nieuw, 0);
    // The card record and the photo under the participant the step made.
    EXPECT_EQ(Rows(S("SELECT LLE_CHIPNUMMER, LLE_KAARTNUMMER, LLE_NAAM, LLE_NATIONALITEIT, LLE_GELDIGTOT, "
                     "LLE_DOCUMENTTYPECODE FROM LEERLINGEID WHERE LLE_LEERLING_FK = %1")
                       .arg(nieuw)),
              QStringList{S("534C4F54|592123456789|Vermeulen|Belg|2032-03-01T00:00:00.000|1")});
    // The photo is stored under a name made from the new id, so it can be saved only after the
    // participant step.
    EXPECT_EQ(Value(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = %1").arg(nieuw)).toString(), S("LL_%1.jpg").arg(nieuw));
    EXPECT_TRUE(QFile::exists(Adminprefs::FotoMap() + S("LL_%1.jpg").arg(nieuw)));
    EXPECT_FALSE(QFile::exists(bron.fileName()));
    // The server holds his stay, enrolment, career, amounts and payment.
    EXPECT_EQ(Rows(S("SELECT LA_STRAAT, LA_STRAATNR, LA_TELEFOON FROM LEERLINGADRES WHERE LA_LEERLING_FK = %1").arg(nieuw)),
              QStringList{S("Molenstraat|4|011 44 55 66")});
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_CARRIERE FROM INUIT WHERE IU_LEERLING_FK = %1").arg(nieuw)),
              QStringList{S("7701|3")});
    // The enrolment date is J_DATE3 of the course row. The career below starts on J_DATE1, eleven
    // days later.
    EXPECT_EQ(Rows(S("SELECT VWI_INSTELLING_FK, VWI_INSCHRIJVINGOP FROM VWOINSCHRIJVING WHERE VWI_LEERLING_FK = %1")
                       .arg(nieuw)),
              QStringList{S("7701|2027-09-01")});
    EXPECT_EQ(Rows(S("SELECT VL_INGMODULEVARIANT_FK, VL_VAN, VL_EDUCATIEFVERLOF_FK FROM VWOLOOPBAAN JOIN VWOINSCHRIJVING "
                     "ON VWI_ID = VL_VWOINSCHRIJVING_FK WHERE VWI_LEERLING_FK = %1")
                       .arg(nieuw)),
              QStringList{S("%1|2027-09-12|%2").arg(cKokenImv).arg(cEDU)});
    // IS NOT NULL yields 1 when the amount is tied to a career. The two rows are the 50 and the
    // 12; the refused 8 is absent.
    EXPECT_EQ(Rows(S("SELECT VTB_TYPE, VTB_BEDRAG, VTB_VWOLOOPBAAN_FK IS NOT NULL FROM VWOTEBETALEN JOIN VWOINSCHRIJVING "
                     "ON VWI_ID = VTB_VWOINSCHRIJVING_FK WHERE VWI_LEERLING_FK = %1 ORDER BY VTB_ID")
                       .arg(nieuw)),
              (QStringList{S("0|50|1"), S("1|12|1")}));
    EXPECT_EQ(Rows(S("SELECT VWB_BETAALWIJZE_FKP, VWB_BEDRAG, VWB_INGOPLEIDINGSVARIANT_FK FROM VWOBETALING JOIN "
                     "VWOINSCHRIJVING ON VWI_ID = VWB_VWOINSCHRIJVING_FK WHERE VWI_LEERLING_FK = %1")
                       .arg(nieuw)),
              QStringList{S("%1|40|%2").arg(cContant).arg(cKoken)});
    EXPECT_EQ(FGedrukt, QStringList{S("Inschrijvingsbewijs:1")});
    // The wizard's links now open the enrolled participant.
    EXPECT_EQ(FPagina->FFormlinkCDS->FieldByName(S("LL_ID"))->AsInteger(), nieuw);
    // After a finished enrolment the next button begins another participant, so it has to be
    // enabled again and the page no longer busy.
    EXPECT_EQ(FPagina->GetNextCaption(), S("Nieuwe cursist"));
    EXPECT_FALSE(FPagina->Busy());
    EXPECT_TRUE(FPagina->GetNextOK());
    // Previous starts a new participant for the same payer only with the
    // accounting link.
    EXPECT_FALSE(FPagina->GetPreviousOK());
    EXPECT_EQ(FPagina->GetPreviousCaption(), S("Vo&rige"));
    FPagina->FDoExport = true;
    EXPECT_TRUE(FPagina->GetPreviousOK());
    EXPECT_EQ(FPagina->GetPreviousCaption(), S("Nieuwe cursist, zelfde betaler"));
    FPagina->ResetData();
    EXPECT_FALSE(FPagina->FFormlinkCDS->Active());
}

TEST_F(FravwoinschrijvinglogTest, AnExistingParticipantKeepsHisIdAndAnEmptyChipNumberIsPassedOver)
{
    Bestaand();
    // The row has a card number but no J_TEXT2, so the page finds a card without a chip number.
    Rij(6, {{S("J_TEXT1"), S("592000000001")}});
    const int koken = Cursus(cKoken, cKokenImv);
    Bedrag(koken, cKoken, 0, 50);
    const int voor = Value(S("SELECT COUNT(*) FROM LEERLING")).toInt();
    Verwerk();
    EXPECT_EQ(FJobs, (QStringList{S("347 [b0,b0,i%1]").arg(cRaes), S("347 [b1,b0,i%1,c0,i-1,i-1,i-1]").arg(cRaes),
                                  S("347 [b2,b0,i%1,-,-,-]").arg(cRaes)}));
    QStringList verwacht = cStappen;
    // The error line takes the place of the usual line about saving the card, because the card is
    // passed over before any attempt to save it.
    verwacht.insert(1, S("Fout opgetreden bij het inlezen van EID chipnummer"));
    EXPECT_EQ(Log(), verwacht);
    // value(0) gives an empty string when there was no dialog at all, so the check then fails
    // instead of reading outside the list.
    EXPECT_TRUE(FDialogs.Texts().value(0).startsWith(S("Er is iets niet correct verlopen met de overname van het chipnummer")));
    // The count of participants must not change: a known participant is adapted, not added again.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING")).toInt(), voor);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGEID WHERE LLE_LEERLING_FK = %1").arg(cRaes)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = %1").arg(cRaes)).toString(), S("Raes"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINSCHRIJVING WHERE VWI_LEERLING_FK = %1 AND VWI_INSCHRIJVINGOP = "
                      "'2027-09-01'")
                        .arg(cRaes))
                  .toInt(),
              1);
    // No document chosen: the confirmation is still asked, once.
    EXPECT_TRUE(FGedrukt.isEmpty());
    // Counts over all dialogs, so a second confirmation would show up as 2.
    EXPECT_EQ(FDialogs.Texts().filter(S("printopdracht")).size(), 1);
}

TEST_F(FravwoinschrijvinglogTest, TheStoredCardWithTheSameChipNumberIsUpdated)
{
    // Two stored cards of the same participant, of which only the first has the chip number that
    // is read below. The second shows that the match is made on the chip and not on the
    // participant.
    Exec(S("INSERT INTO LEERLINGEID (LLE_ID, LLE_LEERLING_FK, LLE_KAARTNUMMER, LLE_CHIPNUMMER, LLE_NATIONAALNUMMER, "
           "LLE_NATIONALITEIT, LLE_GESLACHT, LLE_GEBOORTEPLAATS, LLE_GEBOORTEDATUM, LLE_GELDIGVAN, LLE_GELDIGTOT) VALUES "
           "(98280, %1, '111', 'BB22', '84091313541', 'Belg', 'M', 'Hasselt', '1984-09-13', '2018-01-01T00:00:00.000', '2028-01-01T00:00:00.000'), "
           "(98281, %1, '222', 'CC33', '84091313541', 'Belg', 'M', 'Hasselt', '1984-09-13', '2010-01-01T00:00:00.000', '2020-01-01T00:00:00.000')")
             .arg(cRaes));
    Bestaand();
    Rij(6, Kaart(S("BB22")));
    Cursus(cKoken, cKokenImv);
    Verwerk();
    // The first row keeps its LLE_ID and gets the new card number and name. The second keeps its
    // old number and an empty name, and no third row appears.
    EXPECT_EQ(Rows(S("SELECT LLE_ID, LLE_KAARTNUMMER, LLE_NAAM FROM LEERLINGEID WHERE LLE_LEERLING_FK = %1 ORDER BY LLE_ID")
                       .arg(cRaes)),
              (QStringList{S("98280|592123456789|Vermeulen"), S("98281|222|")}))
        << Log().join(S(" / ")).toStdString();
}

TEST_F(FravwoinschrijvinglogTest, ACardTheServerRefusesIsLoggedAndTheEnrolmentGoesOn)
{
    Bestaand();
    TParamValues kaart = Kaart(S("AA11"));
    // Leaves out the nationality, without which the server does not accept the card record.
    kaart.removeIf([](const TParamValue& v) { return v.Name == S("J_EXTRALONGTEXT1"); });
    Rij(6, kaart);
    Cursus(cKoken, cKokenImv);
    Verwerk();
    QStringList verwacht = cStappen;
    verwacht.insert(1, S("eID cursist bewaren"));
    // Both lines are expected, the announcement and the error, because the refusal comes from the
    // server after the step has begun.
    verwacht.insert(2, S("Fout bij het inlezen van de EID kaart"));
    EXPECT_EQ(Log(), verwacht);
    // The three steps of job 347 all ran, so a refused card does not hold up the enrolment.
    EXPECT_EQ(FJobs.size(), 3);
}

TEST_F(FravwoinschrijvinglogTest, APhotoOutsideTheProgramsTemporaryFileIsNeverRead)
{
    Bestaand();
    // A picture elsewhere, and one in the temporary folder of another name.
    QTemporaryDir elders;
    ASSERT_TRUE(elders.isValid());
    QImage beeld(8, 8, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    // The right start of the name in the wrong folder. The next picture is the reverse: the right
    // folder with another name.
    const QString buiten = elders.filePath(S("qumo-eid-buiten.jpg"));
    ASSERT_TRUE(beeld.save(buiten, "JPG"));
    QTemporaryFile ander(QDir::tempPath() + S("/ander-XXXXXX.jpg"));
    ASSERT_TRUE(ander.open());
    ASSERT_TRUE(beeld.save(&ander, "JPG"));
    ander.close();
    Cursus(cKoken, cKokenImv);
    // The third path leaves its folder through double dots, so the place has to be judged by where
    // a path ends up and not by how it begins.
    for (const QString& bestand : {buiten, ander.fileName(), elders.filePath(S("../../etc/passwd"))}) {
        SCOPED_TRACE(bestand.toStdString());
        Exec(S("UPDATE JOBDATA SET J_EXTRALONGTEXT1 = '%1' WHERE J_JOBID = %2 AND J_TYPERECORD = 0")
                 .arg(bestand)
                 .arg(FJobID));
        Verwerk();
        // Only the first three lines concern the photo. The message is the same for all three
        // paths, also for the two pictures that do exist.
        EXPECT_EQ(Log().mid(0, 3), (QStringList{S("Aanmaken/aanpassen cursist"), S("Pasfoto cursist bewaren"),
                                                S("De pasfoto van de cursist werd niet gevonden in de tijdelijke map.")}));
        EXPECT_TRUE(Log().contains(S("De cursist werd met succes ingeschreven.")));
        EXPECT_TRUE(Value(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = %1").arg(cRaes)).toString().isEmpty());
        EXPECT_FALSE(QDir(Adminprefs::FotoMap()).exists(S("LL_%1.jpg").arg(cRaes)));
    }
    // A photo that is taken over is deleted at its source, so these files must still be there
    // after being refused.
    EXPECT_TRUE(QFile::exists(buiten));
    EXPECT_TRUE(QFile::exists(ander.fileName()));
}

TEST_F(FravwoinschrijvinglogTest, AnHvnRecordPassesItsFirstTwoRegistrationsAndIsCalledBack)
{
    Bestaand();
    Cursus(cNT2, cNT2Imv);
    Cursus(cKoken, cKokenImv);
    THVNRecord hvn;
    // Three registrations, one more than the course job has room for.
    for (int id : {97501, 97502, 97503}) {
        THVNAanmeldrecord a;
        a.HVNID = id;
        hvn.AanmeldRecords << a;
    }
    FPagina->HVNRecord = hvn;
    FPagina->CallFromHVN = true;
    int teruggeroepen = 0;
    qsizetype aantal = 0;
    // The counter and the size are kept apart: the event must come once, and with the full record
    // rather than just the two ids that were passed to the job.
    FPagina->OnCorrectVerlopen = [&](const THVNRecord& r) {
        ++teruggeroepen;
        aantal = r.AanmeldRecords.size();
    };
    Verwerk();
    // The fifth value is the first registration and the seventh the second, with an unused -1
    // between them. 97503 is not sent.
    EXPECT_EQ(FJobs.value(1), S("347 [b1,b0,i%1,c0,i97501,i-1,i97502]").arg(cRaes));
    EXPECT_EQ(teruggeroepen, 1);
    EXPECT_EQ(aantal, 3);
    // The registrations follow the order of the course rows: the first career gets 97501, the
    // second 97502.
    EXPECT_EQ(Rows(S("SELECT VL_INGMODULEVARIANT_FK, VL_HVNAANMELDING_FK FROM VWOLOOPBAAN JOIN VWOINSCHRIJVING ON "
                     "VWI_ID = VL_VWOINSCHRIJVING_FK WHERE VWI_LEERLING_FK = %1 AND VWI_INSCHRIJVINGOP = '2027-09-01' "
                     "ORDER BY VL_ID")
                       .arg(cRaes)),
              (QStringList{S("%1|97501").arg(cNT2Imv), S("%1|97502").arg(cKokenImv)}));
    // One registration: only the first id.
    FJobs.clear();
    FPagina->HVNRecord.AanmeldRecords.resize(1);
    // Removes the two course rows of the first run, so that the second run enrols for the new row
    // alone.
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 1").arg(FJobID));
    Cursus(cNT2, cNT2Imv);
    Verwerk();
    EXPECT_EQ(FJobs.value(1), S("347 [b1,b0,i%1,c0,i97501,i-1,i-1]").arg(cRaes));
}

TEST_F(FravwoinschrijvinglogTest, AWaitingListEnrolmentRunsNoCourseJobAndCarriesItsCareer)
{
    Bestaand();
    // J_INTEGER17 names a career that exists already, so there is no course to enrol for, only
    // amounts to hang on it.
    const int cursus = Cursus(cNT2, cNT2Imv, 7701, {{S("J_INTEGER17"), 97419}});
    Bedrag(cursus, cNT2, 0, 75);
    FPagina->WachtlijstVerwerking = true;
    int teruggeroepen = 0;
    FPagina->OnWachtlijstVerwerkingOK = [&] { ++teruggeroepen; };
    // Adding 10 here and 1 above tells the two events apart: 11 means each came once, while the
    // first coming twice would give 2.
    FPagina->OnKlasWisselOK = [&] { teruggeroepen += 10; };
    Verwerk();
    // The course step is missing altogether. The amounts step gets -1 as its fifth value and the
    // existing career 97419 as its sixth, where an ordinary enrolment sends nulls.
    EXPECT_EQ(FJobs, (QStringList{S("347 [b0,b0,i%1]").arg(cRaes), S("347 [b2,b0,i%1,-,b-1,i97419]").arg(cRaes)}));
    // The log is no different from an ordinary enrolment: the line about the courses appears
    // although that job is not called.
    EXPECT_EQ(Log(), cStappen);
    EXPECT_EQ(teruggeroepen, 11);
    // The first 97418 is the enrolment that the career belongs to. It has the same number as cRaes
    // but is not the participant's id.
    EXPECT_EQ(Rows(S("SELECT VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_BEDRAG FROM VWOTEBETALEN WHERE "
                     "VTB_VWOLOOPBAAN_FK = 97419")),
              QStringList{S("97418|97419|75")});
}

TEST_F(FravwoinschrijvinglogTest, TwoEnrolmentsGiveTwoInvoicesEachWithItsRow)
{
    Bestaand();
    // Gives institution 7702 a main group and an invoice book of its own, so that the two invoices
    // land in different books: 98261 for this one and 8 for 7701.
    Exec(S("INSERT INTO HOOFDGROEP (MG_ID, MG_CODE, MG_DESCRIPTION, MG_REFERENCE_FK) VALUES (98261, 'CVZ2', 'Tweede', 7702)"));
    Exec(S("INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_MAINGROUP_FK, DB_NUMBER, DB_NAMEWRP) "
           "VALUES (98261, 'VF2', 'Facturen tweede', (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '5'), "
           "98261, 0, 'tweede.arf')"));
    const int koken = Cursus(cKoken, cKokenImv);
    // The other institution makes this a second enrolment, and so a second invoice.
    const int nt2 = Cursus(cNT2, cNT2Imv, 7702);
    Bedrag(koken, cKoken, 0, 50);
    Bedrag(nt2, cNT2, 0, 100);
    FPagina->FPrintFactuur = true;
    Verwerk();
    // One invoice job per enrolment; they come after the three calls of job 347.
    EXPECT_EQ(FJobs.filter(S("338 [")).size(), 2);
    EXPECT_EQ(FJobs.value(3).left(9), S("338 [i%1").arg(cRaes).left(9));
    QStringList verwacht = cStappen;
    verwacht.insert(3, S("Aanmaken factuur voor inschrijving"));
    verwacht << S("Afdrukken facturen");
    EXPECT_EQ(Log(), verwacht);
    // The invoice step writes its results back as rows of type 7 under the same job, where the
    // print finds them. The two comparisons in the select give 1 when they hold.
    const QStringList facturen =
        Rows(S("SELECT J_INTEGER1, J_INTEGER4, J_INTEGER7 = J_INTEGER8, J_TEXT3, J_TEXT6, J_INTEGER10 > 0 FROM JOBDATA "
               "WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 7 ORDER BY J_ID")
                 .arg(FJobID));
    // The centre has no main group of its own: the general invoice book A5.
    EXPECT_EQ(facturen, (QStringList{S("%1|8|1|%2|%3|1")
                                         .arg(cRaes)
                                         .arg(Value(S("SELECT DB_CREDITOR FROM DETAILBOEK WHERE DB_ID = 8")).toString(),
                                              Value(S("SELECT DB_NAMEWRP FROM DETAILBOEK WHERE DB_ID = 8")).toString()),
                                     S("%1|98261|1||tweede.arf|1").arg(cRaes)}));
    EXPECT_EQ(Rows(S("SELECT J_TEXT2 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 7 "
                     "ORDER BY J_ID")
                       .arg(FJobID))
                  .value(0),
              S("BE71096123456769 GEBABEBB"));
    // Totals are in ten-thousandths as well: 500000 is the 50 of the first course and 1000000 the
    // 100 of the second.
    EXPECT_EQ(Rows(S("SELECT CD_DETAILBOOK_FK, CD_SUMTOTAL, CD_IDEN_FK, LENGTH(CD_OGM) FROM COMMDOC WHERE CD_IDEN_FK = %1 "
                     "AND CD_DETAILBOOK_FK IN (8, 98261) AND CD_INUIT_FK IS NOT NULL ORDER BY CD_ID")
                       .arg(cRaes)),
              (QStringList{S("8|500000|%1|12").arg(cRaes), S("98261|1000000|%1|12").arg(cRaes)}));
    // Both invoices go to the printer in one call with two rows, not in two calls.
    EXPECT_EQ(FGedrukt, QStringList{S("Factuur:2")});
}

TEST_F(FravwoinschrijvinglogTest, SkippingTheInvoiceSkipsItsStepAndItsPrint)
{
    Bestaand();
    Cursus(cKoken, cKokenImv);
    FPagina->FPrintFactuur = true;
    // Wins over FPrintFactuur, which is on: neither the invoice job nor the print takes place.
    FPagina->FSkipPrintInvoice = true;
    Verwerk();
    EXPECT_TRUE(FJobs.filter(S("338")).isEmpty());
    EXPECT_EQ(Log(), cStappen);
    EXPECT_TRUE(FGedrukt.isEmpty());
}

TEST_F(FravwoinschrijvinglogTest, ThePrintLoopRetriesAndSetsTheLeaveFlagsOnceAfterOk)
{
    struct TGeval
    {
        bool Vorming;
        int Vlag;
    };
    // The leave print alone sets 0x800. With FPVV on, 0x1000 comes on top of it: 0x800 + 0x1000 =
    // 0x1800.
    for (const TGeval& g : {TGeval{false, 0x800}, TGeval{true, 0x1800}}) {
        SCOPED_TRACE(g.Vlag);
        FJobs.clear();
        FGedrukt.clear();
        // Takes away the rows of the previous round, whose courses would otherwise be enrolled
        // again.
        Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = %1").arg(FJobID));
        Bestaand();
        Cursus(cKoken, cKokenImv, 7701, {{S("J_INTEGER8"), cEDU}});
        // A different leave from the first course. One row reaches the leave application, as
        // VerlofAanvraag:1 shows, while the other documents get both.
        Cursus(cNT2, cNT2Imv, 7701, {{S("J_INTEGER8"), 98204}});
        FPagina->FPIB = true;
        FPagina->FPVA = true;
        FPagina->FPVV = g.Vorming;
        FPagina->FPrintMedisch = true;
        FPagina->FPrintEID = true;
        FPagina->FPrintKinderbijslag = true;
        FPagina->FPrintExtra = true;
        // The first pass fails on its first document; Yes prints it all again,
        // then Retry once more and OK.
        FFouten = 1;
        FDialogs.ExpectQuestion(mrYes, S("Er is een fout opgetreden bij het afdrukken:\r\nPrinter niet klaar\r\nOpnieuw proberen?"));
        // Retry after a good pass prints everything once more. The final OK is the answer that
        // Verwerk adds behind it.
        FDialogs.ExpectQuestion(mrRetry, S("printopdracht"));
        Verwerk(mrOk);
        const QStringList pas{S("Inschrijvingsbewijs:2"), S("VerlofAanvraag:1"), S("Medisch:2"), S("EID:2"),
                              S("Kinderbijslag:2"), S("Extra:2")};
        // Thirteen prints: the failed first document, then two full passes of six, one after Yes
        // and one after Retry. A new pass starts at the first document, not at the one that
        // failed.
        EXPECT_EQ(FGedrukt, QStringList{S("Inschrijvingsbewijs:2")} + pas + pas);
        // Two and not three, because the failing pass stopped before it reached the leave
        // application.
        EXPECT_EQ(Log().filter(S("Afdrukken verlofaanvraag")).size(), 2);
        // The participant gets a new enrolment in each round, so the highest id is the one of this
        // round.
        const QString vwi = Value(S("SELECT MAX(VWI_ID) FROM VWOINSCHRIJVING WHERE VWI_LEERLING_FK = %1").arg(cRaes)).toString();
        EXPECT_EQ(Value(S("SELECT VWI_FLAGS FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(vwi)).toInt(), g.Vlag);
    }
    // No is the end of the loop, without flags.
    FGedrukt.clear();
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = %1").arg(FJobID));
    Bestaand();
    Cursus(cKoken, cKokenImv, 7701, {{S("J_INTEGER8"), cEDU}});
    // The last round left this on; the other print choices stay as they were.
    FPagina->FPVV = false;
    FFouten = 1;
    // Verwerk is not used here, since it would also prepare an answer to the confirmation, which
    // is not asked after No.
    FCursist->Close();
    FCursist->Open();
    FDialogs.ExpectQuestion(mrNo, S("Opnieuw proberen?"));
    FPagina->LoadData();
    const QString vwi = Value(S("SELECT MAX(VWI_ID) FROM VWOINSCHRIJVING WHERE VWI_LEERLING_FK = %1").arg(cRaes)).toString();
    // The leave print was chosen here too, but the flags are set only after OK, so they stay at 0.
    EXPECT_EQ(Value(S("SELECT VWI_FLAGS FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(vwi)).toInt(), 0);
    EXPECT_EQ(FGedrukt, QStringList{S("Inschrijvingsbewijs:1")});
}

TEST_F(FravwoinschrijvinglogTest, TheQuestionnaireOfTheInstitutionAndCancelRemovingItsPersonTest)
{
    Bestaand();
    Cursus(cKoken, cKokenImv);
    Verwerk();
    EXPECT_EQ(FPagina->CDSVragenlijsten->RecordCount(), 1);
    EXPECT_TRUE(FPagina->AEnquete->isEnabled());
    const int vwi = FPagina->iVWI_ID;
    ASSERT_GT(vwi, 0);
    bool getoond = false;
    // The handler has to be in place before the action is triggered, because the trigger does not
    // return until the modal window is closed.
    Modaldialogs::OnModalWindow<TPersoonVragenlijstForm>([&](TPersoonVragenlijstForm& form) {
        getoond = true;
        EXPECT_EQ(form.iTestdefinitieID, 98260);
        EXPECT_EQ(form.iInstellingID, 7701);
        EXPECT_TRUE(form.bBewaarResultaat);
        // While the window is open the person test is stored already. Its person is the enrolment
        // id with person type 2, and its date is the start of the course.
        EXPECT_EQ(Rows(S("SELECT PET_EVALUATIEDEFINITIE_FK, PET_PERSOONTYPE, PET_AFGELEGDOP FROM PERSONEELEVALUATIETEST "
                         "WHERE PET_PERSOON_FK = %1")
                           .arg(vwi)),
                  QStringList{S("98260|2|2027-09-12T00:00:00.000")});
        form.BAnnuleren()->click();
    });
    FPagina->AEnquete->trigger();
    EXPECT_TRUE(getoond);
    // Cancel removes the row that was made before the window opened. The action stays enabled, so
    // the questionnaire can be opened again.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELEVALUATIETEST WHERE PET_PERSOON_FK = %1").arg(vwi)).toInt(), 0);
    EXPECT_TRUE(FPagina->AEnquete->isEnabled());
}

TEST_F(FravwoinschrijvinglogTest, WithTwoQuestionnairesTheDialogChoosesOne)
{
    Exec(S("INSERT INTO EVALUATIEDEFINITIE (VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE) VALUES (98270, 'ZZ', 'Tweede', 2)"));
    // Ties the second definition to institution 7701. Without this row the page would still find
    // one questionnaire and ask nothing.
    Exec(S("INSERT INTO EVALUATIEVOOR (EVO_ID, EVO_EVALUATIEDEFINITIE_FK, EVO_VOOR_FK, EVO_VOORTYPE) "
           "VALUES (98270, 98270, 7701, 2)"));
    Exec(S("INSERT INTO EVALUATIEDEFINITIEDETAILS (VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, VDD_VRAAG, VDD_CODE, "
           "VDD_OMSCHRIJVING, VDD_TYPEVRAAG) VALUES (98270, 98270, 1, 0, 'R', 'Rubriek', 0), "
           "(98271, 98270, 1, 1, 'V', 'Vraag', 0)"));
    Bestaand();
    Cursus(cKoken, cKokenImv);
    Verwerk();
    ASSERT_EQ(FPagina->CDSVragenlijsten->RecordCount(), 2);
    // Cancel: nothing is made.
    Modaldialogs::OnModal<QDialog>([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Inschrijfwizard - Selectie vragenlijst enquete:"));
        EXPECT_GE(d.minimumWidth(), 390);
        d.reject();
    });
    FPagina->AEnquete->trigger();
    // The choice comes before the person test is made, so cancelling it leaves no row to remove.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELEVALUATIETEST WHERE PET_PERSOONTYPE = 2")).toInt(), 0);
    // The second one chosen, then the questionnaire closed without cancel.
    Modaldialogs::OnModal<QDialog>([](QDialog& d) {
        auto* lijst = d.findChild<TQumoLookupEdit*>(S("LUVragenlijst"));
        ASSERT_NE(lijst, nullptr);
        EXPECT_EQ(lijst->GetLookupID(), 98260); // opens on the list's current one
        lijst->SetLookupID(98270);
        d.accept();
    });
    // Starts at a value that is no definition, so a window that never opened is told apart from
    // one with the wrong questionnaire.
    int gekozen = -1;
    Modaldialogs::OnModalWindow<TPersoonVragenlijstForm>([&](TPersoonVragenlijstForm& form) {
        gekozen = form.iTestdefinitieID;
        // Closes the window without its cancel button, so the person test stays.
        form.SetModalResult(mrOk);
    });
    FPagina->AEnquete->trigger();
    EXPECT_EQ(gekozen, 98270) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(Value(S("SELECT PET_EVALUATIEDEFINITIE_FK FROM PERSONEELEVALUATIETEST WHERE PET_PERSOON_FK = %1")
                        .arg(FPagina->iVWI_ID))
                  .toInt(),
              98270);
    // Once filled in, the questionnaire is not offered again for this enrolment, unlike after a
    // cancel.
    EXPECT_FALSE(FPagina->bEnqueteUitvoeren);
    EXPECT_FALSE(FPagina->AEnquete->isEnabled());
}

TEST_F(FravwoinschrijvinglogTest, AMiFareCardIsLinkedAndPrinted)
{
    Bestaand();
    Cursus(cKoken, cKokenImv);
    Verwerk();
    // No reader here: the button stays disabled.
    FPagina->InitFrame();
    EXPECT_FALSE(FPagina->AMiFare->isEnabled());
    // The case keeps its own share in the reader, so that it can still ask how many cards were
    // ejected.
    auto lezer = std::make_shared<TMiFareListReader>(QStringList{S("04A1B2C3D4"), S("04FFEE")});
    Mifare::SetReader(lezer);
    // The button is judged in InitFrame, so a reader that is set later counts only after a new
    // call.
    FPagina->InitFrame();
    EXPECT_TRUE(FPagina->AMiFare->isEnabled());
    FGedrukt.clear();
    FDialogs.ExpectQuestion(mrYes, S("Het lezen van de MiFare ID is gelukt."));
    FPagina->AMiFare->trigger();
    EXPECT_EQ(FDialogs.Last().Buttons,
              (QStringList{S("Ja, druk de leerlingegegevens af"), S("Neen, werp de kaart uit het toestel.")}));
    EXPECT_EQ(Rows(S("SELECT CE_CARDID, CE_CARDTYPE, CE_SOURCETYPE FROM CARDDEF WHERE CE_SOURCE_FK = %1").arg(cRaes)),
              QStringList{S("04A1B2C3D4|1|1")});
    EXPECT_EQ(FGedrukt, QStringList{S("MiFare kaart:1")});
    // With Yes the card must stay in the device, because it still has to be printed.
    EXPECT_EQ(lezer->Ejected(), 0);
    // The log still holds the lines of the enrolment, so only its last four are compared.
    EXPECT_EQ(Log().mid(Log().size() - 4),
              (QStringList{S("Inlezen kaartnummer"), S("Kaart aan leerling koppelen."), S("Kaart bedrukken."), S("Klaar.")}));
    // No: the card goes out of the device and nothing is printed.
    FGedrukt.clear();
    FDialogs.ExpectQuestion(mrNo, S("MiFare ID"));
    FPagina->AMiFare->trigger();
    // Exactly one ejection over both cards: the first was printed and the second refused.
    EXPECT_EQ(lezer->Ejected(), 1);
    EXPECT_TRUE(FGedrukt.isEmpty());
}

} // namespace
