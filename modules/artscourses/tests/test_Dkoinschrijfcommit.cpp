// Storing an arts-school enrolment: the commit data modules of both decrees
// on the demo school (a new pupil with two options, a sibling, a photo,
// amounts, a voucher payment; a stored pupil left as stored with a rental
// extended; the failures as a table; the option enrolment a group already
// has), the confirmation tree, the execute page with its card path on the
// list reader, the e-mail dialog, and a full run of the new-decree wizard
// from its menu entry through the widgets.

#include "Dkoiwbevestigingregels.h"
#include "Dlgdkoinschrijfmail.h"
#include "Dmdkoinschrijf.h"
#include "Dmdkoinschrijfnd.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwbevestiging.h"
#include "Fradkoiwinschrijvinglog.h"
#include "Dlgdkoiwbetalingoplchk.h"
#include "Fradkoiwbetalingennd.h"
#include "Fradkoiwklasnd.h"
#include "Fradkoiwleerjaar.h"
#include "Fradkoiwleerlingnd.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "adultcourses/Cursoudemodulejobs.h"
#include "artscourses/Dkocapaciteitjobs.h"
#include "pupils/Dkoinschrijving.h"
#include "pupils/Mailinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "Typing.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "devices/Mifare.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using Dkoinschrijving::TTypeBedrag;
using TRol = TDKOInschrijfWizardBaseFrame::TRol;

// The numbers are keys of different tables, so the same value can occur twice: 7702 is the school
// here and the dance group in cDans, and the helpers below also use it for the teaching place.
// Choose the constant by the field it fills, not by its number.
constexpr int cKunstacademie = 7702;
constexpr int cPiano = 7701;
constexpr int cDans = 7702;
constexpr int cMuziek = 7703;
// A pupil already present in the demo data. Several queries below write the same key as a literal
// 13, so a change here has to be followed there.
constexpr int cElla = 13;

TDateTime D(int jaar, int maand, int dag)
{
    return Sysutils::QDateToDateTime(QDate(jaar, maand, dag));
}

// Fills all three parts of a reference at once. A call without code or description therefore also
// resets those two to empty texts.
void Ref(TReference* ref, int id, const char* code = "", const char* omschrijving = "")
{
    ref->SetID(id);
    ref->SetCode(S(code));
    ref->SetDescription(S(omschrijving));
}

// Holds what the commit tests share: the pupil list that the data module works on, two separate
// photo folders, and the ids of the code rows the expected results refer to. A test builds a pupil
// with the helpers, takes a data module from Module(), sets its FCU and calls DoSubScribe.
class DkoinschrijfcommitTest : public TModuleTest
{
protected:
    DkoinschrijfcommitTest() : TModuleTest("DkoinschrijfcommitTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The handler for FonGenStam set in Module() runs one of these jobs, so they have to be
        // known to the server before a test commits a new enrolment.
        Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
        ASSERT_TRUE(FFotos.isValid());
        // The commit stores its pupil photos in this folder. The slash is added by hand because
        // QTemporaryDir::path() ends without one.
        Adminprefs::FotoMap() = FFotos.path() + u'/';
        // The default rows of the code lists the commit falls back on.
        const struct
        {
            const char* Type;
            const char* Code;
            bool Standaard;
        } codes[] = {{"DKKA", "NVT", true},  {"DKTVW", "1", true},     {"DKVRW", "0", true}, {"PLAA", "X", true},
                     {"DKRE", "GEEN", true}, {"BETW", "OPLCHK", false}, {"BETW", "CONT", false}};
        // Counted up for every code, also when the insert adds nothing, so the seven codes reserve
        // 30701 to 30707 and a skipped row simply leaves its number unused.
        int nieuw = 30700;
        for (const auto& c : codes) {
            // Inserts a row only when the pair of type and code is absent, so a row the demo data
            // already holds keeps its own id. That is why the id is read back below rather than
            // taken from the counter.
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT %1, '%2', '%3', '%3' "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = '%2' AND P_CODE = '%3')")
                     .arg(++nieuw)
                     .arg(S(c.Type), S(c.Code)));
            // Remembers the id under the code alone, without the type, so two entries of the table
            // may not share a code. MIN settles on one row should the database hold several with
            // the same type and code.
            FCodes[S(c.Code)] = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'")
                                          .arg(S(c.Type), S(c.Code)))
                                    .toInt();
            // Makes this row the single default of its type: it gets '+' and every other row of
            // the type gets '-'. The two BETW codes are payment methods that the tests pass
            // explicitly, so their type is left untouched.
            if (c.Standaard)
                Exec(S("UPDATE PARMTAB SET P_STANDAARD = CASE WHEN P_ID = %1 THEN '+' ELSE '-' END WHERE P_TYPE = '%2'")
                         .arg(FCodes[S(c.Code)])
                         .arg(S(c.Type)));
        }
        // For these two types the demo's own rows serve as defaults. The expected rows below rely
        // on them: 7781 in DKV_FINANCIERBAARHEID_FKP and 7771 in DKB_VRIJSTELLING_FKP.
        Exec(S("UPDATE PARMTAB SET P_STANDAARD = CASE WHEN P_ID IN (7771, 7781) THEN '+' ELSE '-' END "
               "WHERE P_TYPE IN ('DKVV', 'FIND')"));
    }

    // Gives the id as text, ready to be put into an expected row. A code that SetUp did not
    // register yields "0" instead of an error, so a typing mistake shows up as a mismatch in the
    // row.
    QString C(const char* code) { return QString::number(FCodes.value(S(code))); }

    // Builds the data module of the chosen decree. The old decree's class derives from the new
    // one's, so both come back through the same pointer type and a test can run one body for the
    // two of them.
    std::unique_ptr<TDKOInschrijfNDDataModule> Module(bool nieuwDecreet)
    {
        std::unique_ptr<TDKOInschrijfNDDataModule> m;
        if (nieuwDecreet)
            m = std::make_unique<TDKOInschrijfNDDataModule>();
        else
            m = std::make_unique<TDKOInschrijfDataModule>();
        m->InitConnection(FServer.Connection());
        m->SetUserID(1);
        // The module receives the address of the fixture's list, so pupils added to FLeerlingen
        // after this call are visible to it as well. The pupil to commit still has to be set
        // through FCU.
        m->FCUS = &FLeerlingen;
        // Stands in for the wizard's handler: the register number is assigned by a server job that
        // gets the enrolment's id. The tests then read it back from INUIT.
        m->FonGenStam = [this](QObject*, TDKOLeerling*, int inuit) {
            FServer.Connection()->AppServer()->ExecuteJob(Cursoudemodulejobs::JobStamboeknummerToekennen, -1,
                                                          Serverjobs::CreateJobData({inuit, 0}));
        };
        // Links the pupil and the sibling through a server job. The test of the new pupil expects
        // two rows from it, one for each direction.
        m->FOnBroerZus = [this](QObject*, int leerling, int broerZus) {
            FServer.Connection()->AppServer()->ExecuteJob(8, -1, Serverjobs::CreateJobData({leerling, broerZus}));
        };
        return m;
    }

    // A pupil of the kind the wizard builds for a new enrolment at the
    // arts school: one enrolment of 2026 with a first option in piano and a
    // second in dance, each with one course line.
    TDKOLeerling* NieuweLeerling()
    {
        // The pupil is added to the fixture's list and returned as a plain pointer. The tests end
        // a round with FLeerlingen.Clear() and build a new pupil for the next one, so the pointer
        // should not be used past that call.
        TDKOLeerling* ll = FLeerlingen.Add();
        // An id of -1 marks a pupil that is not stored yet. The commit writes the real id back
        // into the object, which is how the tests find the rows afterwards.
        ll->SetID(-1);
        ll->SetNaam(S("Nieuwkomer"));
        ll->SetVoorNaam(S("Nina"));
        // Lower case here, while the stored row is expected to hold a capital V.
        ll->SetGeslacht(u'v');
        ll->SetGeboorteDatum(D(2014, 5, 5));
        ll->SetRijksregisterNr(S("14050500260"));
        ll->SetEmail(S("nina@voorbeeld.be"));
        Ref(ll->Nationaliteit(), 1, "00150", "Belg");
        ll->Adres()->SetStraat(S("Kerkstraat"));
        ll->Adres()->SetNR(S("7"));
        // Takes whichever municipality has the lowest id. In the page tests SetUp adds a row with
        // id 0, so the address there no longer points to the same municipality as in the commit
        // tests.
        Ref(ll->Adres()->Gemeente(), Value(S("SELECT MIN(GM_ID) FROM GEMEENTE")).toInt());
        ll->SetVaderNaam(S("Nieuwkomer"));
        ll->SetVaderVoornaam(S("Paul"));
        ll->SetGSMMoeder(S("0470112233"));
        // Asks the commit for a sibling link with the stored pupil. Tests that are not about the
        // family set this back to -1.
        ll->SetBroerZusID(cElla);
        TDKOInschrijving* ins = ll->Inschrijvingen()->Add();
        ins->SetID(-1);
        ins->SetVan(D(2026, 9, 1));
        ins->SetTot(D(2027, 6, 30));
        // The same value as the 32768 in the expected IU_FLAGS, there written in decimal.
        ins->Setflags(0x8000);
        Ref(ins->School(), cKunstacademie);
        Ref(ins->Instelling(), cKunstacademie);
        // The domain of the enrolment returns as the source of its amounts: the expected
        // DKOTEBETALEN rows hold 7703 in DKT_SOURCE_FK.
        Ref(ins->Domein(), cMuziek, "3", "Muziek");
        Ref(ins->Vestigingsplaats(), 7702);
        ins->SetOpmerking(S("Via de website"));
        Optie(*ins, cPiano, "316301", "Muziek - piano, tweede graad", false, 7701, "Piano");
        Optie(*ins, cDans, "316302", "Dans - hedendaagse dans, eerste graad", true, 7702, "Hedendaagse dans");
        return ll;
    }

    TDKOOptie* Optie(TDKOInschrijving& ins, int groep, const char* code, const char* omschrijving, bool tweede,
                     int vak, const char* vakNaam)
    {
        // Adds one option with a single course line to the enrolment. The line points back to both
        // its option and its enrolment; the commit needs the option's id to store the line, and
        // fails on a line whose option has none.
        TDKOOptie* o = ins.Opties()->Add();
        o->SetID(-1);
        o->SetDKOInschrijving(&ins);
        Ref(o->Admgroep(), groep, code, omschrijving);
        o->SetTweedeOptie(tweede);
        // The training offer and the needs below are set for both decrees, but only the new
        // decree's rows are expected to contain them. The old decree leaves the columns NULL.
        Ref(o->IngerichtOplAanbod(), 7701);
        Ref(o->Onderwijsbehoeften(), 30509);
        TDKOLoopbaan* l = o->Loopbanen()->Add();
        l->SetID(-1);
        l->SetDKOOptie(o);
        l->SetDKOInschrijving(&ins);
        l->SetVan(D(2026, 9, 1));
        l->SetTot(D(2027, 6, 30));
        Ref(l->IngVak(), vak, "", vakNaam);
        Ref(l->OffVak(), vak, "", vakNaam);
        Ref(l->Leerkracht(), 3, "", "Peeters An");
        Ref(l->VestigingsPlaats(), 7702);
        l->SetFlags(16);
        // A maximum of -1 means that none was set. For the jury the stored column is expected to
        // be NULL, which the queries show as -9.
        l->SetMaxLeraar(-1);
        l->SetMaxJury(-1);
        return o;
    }

    // Adds an amount to the pupil's first enrolment, so that enrolment has to exist before the
    // call. Without an attest the id stays -1 and the commit stores the default NVT row, as the
    // extra amount of 20 shows in the test of the new pupil.
    static void Bedrag(TDKOLeerling& ll, TTypeBedrag type, int euro, int attest = -1)
    {
        TDKOBedrag* b = ll.Bedragen()->Add();
        b->SetID(-1);
        b->SetTypeBedrag(type);
        b->SetBedrag(Currency(euro));
        b->SetDKOInschrijving(ll.Inschrijvingen()->GetIns(0));
        b->Attest()->SetID(attest);
    }

    // Adds a payment to the pupil's first enrolment. A count of 0 and an empty reference stand for
    // not given: the cash payment with both is expected to be stored with NULL in the two columns.
    static TDKOBetaling* Betaling(TDKOLeerling& ll, int wijze, const char* code, int euro, int aantal,
                                  const char* referentie)
    {
        TDKOBetaling* b = ll.Betalingen()->Add();
        b->SetID(-1);
        b->SetDKOInschrijving(ll.Inschrijvingen()->GetIns(0));
        // Comparing with a QLatin1String compares the text. Two plain char pointers would compare
        // addresses instead.
        Ref(b->Wijze(), wijze, code, code == QLatin1String("OPLCHK") ? "Opleidingscheque" : "Contant");
        b->SetBedrag(Currency(euro));
        b->SetAantal(aantal);
        b->SetReferentie(S(referentie));
        b->SetBetaaldOp(D(2026, 12, 17));
        return b;
    }

    QString Foto()
    {
        // The source photo lives in a folder of its own, so a file found in FFotos after the
        // commit must have been put there by the commit.
        const QString pad = FBron.filePath(S("pasfoto.jpg"));
        QFile f(pad);
        // EXPECT instead of ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("JPEG");
        return pad;
    }

    // Shared by all helpers and by the data module through FCUS. Tests that loop over cases empty
    // it at the end of a round, so that a pupil does not reach the next commit.
    TDKOLeerlingen FLeerlingen;
    QTemporaryDir FFotos;
    QTemporaryDir FBron;
    // Code to P_ID, filled by SetUp. The ids differ with what the database already held, so the
    // tests look them up here or through C().
    QHash<QString, int> FCodes;
};

TEST_F(DkoinschrijfcommitTest, TheAmountKindsAreStoredWithTheirType)
{
    const struct
    {
        TTypeBedrag Type;
        int DKT;
    } cases[] = {{TTypeBedrag::tbInschrijvingsgeld, 0}, {TTypeBedrag::tbExtrabedrag, 1}, {TTypeBedrag::tbExtraDMW, 1},
                 {TTypeBedrag::tbExperiment, 4},        {TTypeBedrag::tbHuurgeld, -1},  {TTypeBedrag::tbAndereReden, 3}};
    // Rental money has no type of its own, so DKTType returns an empty optional and value_or turns
    // it into -1. This agrees with the commit test below, where a rent of 50 leaves no row in
    // DKOTEBETALEN.
    for (const auto& c : cases)
        EXPECT_EQ(Dmdkoinschrijfnd::DKTType(c.Type).value_or(-1), c.DKT) << int(c.Type);
}

// A new pupil in both decrees: every row the server then holds and the log,
// line for line.
TEST_F(DkoinschrijfcommitTest, ANewPupilIsStoredWholeInBothDecrees)
{
    // Both rounds store a pupil with the same data in the same database. The checks therefore
    // select by the id that this round's commit returned and not by name.
    for (const bool nieuw : {true, false}) {
        SCOPED_TRACE(nieuw ? "nieuw decreet" : "oud decreet");
        TDKOLeerling* ll = NieuweLeerling();
        ll->SetFoto(Foto());
        ll->SetFotoSet(true);
        Bedrag(*ll, TTypeBedrag::tbInschrijvingsgeld, 40, FCodes[S("NVT")]);
        Bedrag(*ll, TTypeBedrag::tbExtrabedrag, 20);
        Bedrag(*ll, TTypeBedrag::tbHuurgeld, 50);
        // Three vouchers for 60 in total, with a reference, next to a cash payment without count
        // or reference. Together they cover the filled and the NULL form of both columns.
        Betaling(*ll, FCodes[S("OPLCHK")], "OPLCHK", 60, 3, "OC-7");
        Betaling(*ll, FCodes[S("CONT")], "CONT", 10, 0, "");
        auto m = Module(nieuw);
        m->FCU = ll;
        QStringList log;
        ASSERT_TRUE(m->DoSubScribe(log)) << log.join(u'\n').toStdString();
        EXPECT_TRUE(m->FNewLeerling);
        // Can be read only now: the commit has replaced the -1 by the id of the new row. The ids
        // of the enrolment and its DIU_ID are filled in the same way and are used by the queries
        // below.
        const int id = ll->ID();
        ASSERT_GT(id, 0);
        const TDKOInschrijving* ins = ll->Inschrijvingen()->GetIns(0);
        const QString stamboek = Value(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_ID = %1").arg(ins->ID())).toString();
        // The number comes from the server job, so its value is not fixed in advance. The test
        // checks its length and that the object and the log carry the same number as the database.
        EXPECT_EQ(stamboek.size(), 7);
        EXPECT_EQ(ins->StamboekNummer(), stamboek);
        // Compares the whole log, so the order of the steps is fixed too: pupil, family,
        // enrolment, register number, options with their lines, then amounts, payments and
        // rentals. The empty strings are the blank lines of the log. The last rental line appears
        // although this pupil rents nothing.
        EXPECT_EQ(log, (QStringList{S("Fiche toevoegen voor nieuwe Leerling:"), S("Bewaren van pasfoto."), S("Succes."),
                                    QString(), S("Broers/zussen leerling aanmaken."), S("Succes."),
                                    S("Gegevens ouders leerling aanpassen."), S("Succes."),
                                    S("Aanmaken nieuwe inschrijving."), S("Toekennen stamboeknummer."),
                                    S("Toegekend stamboeknummer: ") + stamboek, S("Aanmaken nieuwe loopbanen"),
                                    S("Toevoegen verificatie record voor Muziek - piano, tweede graad (316301)"),
                                    S("Toevoegen cursus voor Piano, leerkracht Peeters An"),
                                    S("Toevoegen verificatie record voor Dans - hedendaagse dans, eerste graad (316302)"),
                                    S("Toevoegen cursus voor Hedendaagse dans, leerkracht Peeters An"),
                                    S("Inschrijvingen met succes volbracht"), S("Factuurgegevens opslaan."),
                                    S("Betalingsgegevens opslaan."), S("Huur instrumenten opslaan."),
                                    S("Datum ingeleverd instrument aanpassen."), QString(), S("Klaar."), QString()}));

        // The pupil with its defaults, the photo, the address and the family.
        EXPECT_EQ(Rows(S("SELECT LL_NAAM, LL_VOORNAAM, LL_ROEPNAAM, LL_GESLACHT, LL_GEBOORTEDATUM, "
                         "LL_GEBOORTEDATUMONGEKEND, LL_NATIONALITEIT_FK, LL_NOODTELEFOONBIJ_FKP, LL_FOTO, "
                         "LL_VADERVOORNAAM, LL_MOEDERGSM FROM LEERLING WHERE LL_ID = %1")
                           .arg(id)),
                  QStringList{S("Nieuwkomer|Nina|Nina|V|2014-05-05|-|1|%1|LL_%2.jpg|Paul|0470112233").arg(C("X")).arg(id)});
        // The photo gets the pupil's id in its name, so it can only be named once the pupil has an
        // id.
        EXPECT_TRUE(QFile::exists(FFotos.filePath(S("LL_%1.jpg").arg(id))));
        EXPECT_EQ(Rows(S("SELECT LA_STRAAT, LA_STRAATNR FROM LEERLINGADRES WHERE LA_LEERLING_FK = %1").arg(id)),
                  QStringList{S("Kerkstraat|7")});
        // One link gives two rows, from the new pupil to the sibling and back. Counting both
        // directions in one query catches a link stored one way only.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGBROERZUS WHERE (BZ_VANLL_FK = %1 AND BZ_NAARLL_FK = %2) "
                          "OR (BZ_VANLL_FK = %2 AND BZ_NAARLL_FK = %1)")
                            .arg(id)
                            .arg(cElla))
                      .toInt(),
                  2);
        // The enrolment with its arts-school part, read back by its id.
        EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_FLAGS, "
                         "IU_DATUMAANMELDING, DIU_ID, DIU_OPMERKING FROM INUIT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID "
                         "WHERE IU_LEERLING_FK = %1")
                           .arg(id)),
                  QStringList{S("7702|2026-09-01|2027-06-30|32768|2026-12-17T08:00:00.000|%1|Via de website").arg(ins->DIU_ID())})
            << Rows(S("SELECT IU_DATUMAANMELDING FROM INUIT WHERE IU_LEERLING_FK = %1").arg(id)).join(u' ').toStdString();
        // Two option enrolments with the defaults, the decree's own fields.
        EXPECT_EQ(Rows(S("SELECT DKV_ADMGROEP_FK, DKV_FLAGS, DKV_FINANCIERBAARHEID_FKP, DKV_TOELATINGSVOORWAARDE_FKP, "
                         "DKV_REDENWIJZIGING1_FKP, DKV_REDENWIJZIGING2_FKP, COALESCE(DKV_DKOINGOPLEIDINGSAANBOD_FK, 0), "
                         "COALESCE(DKV_ONDERWIJSBEHOEFTEN_FKP, 0) FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = %1 "
                         "ORDER BY DKV_ID")
                           .arg(ins->ID())),
                  (QStringList{S("7701|0|7781|%1|%2|%2|%3").arg(C("1"), C("0"), nieuw ? S("7701|30509") : S("0|0")),
                               S("7702|1|7781|%1|%2|%2|%3").arg(C("1"), C("0"), nieuw ? S("7701|30509") : S("0|0"))}));
        // The -9 marks a NULL, chosen because it cannot be mistaken for the -1 the objects use.
        // Neither the unset jury maximum nor the unset class may be stored as -1.
        EXPECT_EQ(Rows(S("SELECT DKV_ADMGROEP_FK, DKB_VAN, DKB_TOT, DKB_INGERICHTVAK_FK, DKB_LEERKRACHT_FK, "
                         "DKB_VRIJSTELLING_FKP, DKB_FLAGS, COALESCE(DKB_MAXJURY, -9), COALESCE(DKB_KLAS_FK, -9) "
                         "FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                         "WHERE DKV_INUIT_FK = %1 ORDER BY DKB_ID")
                           .arg(ins->ID())),
                  (QStringList{S("7701|2026-09-01|2027-06-30|7701|3|7771|16|-9|-9"),
                               S("7702|2026-09-01|2027-06-30|7702|3|7771|16|-9|-9")}));
        // The rent is no amount to pay; the payments with their count.
        EXPECT_EQ(Rows(S("SELECT DKT_TYPE, DKT_BEDRAG, DKT_ATTEST_FKP, DKT_REDEN_FKP, DKT_SOURCE_FK, "
                         "DKT_VESTIGINGSPLAATS_FK FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = %1 ORDER BY DKT_ID")
                           .arg(ins->DIU_ID())),
                  (QStringList{S("0|400000|%1|%2|7703|7702").arg(C("NVT"), C("GEEN")),
                               S("1|200000|%1|%2|7703|7702").arg(C("NVT"), C("GEEN"))}));
        // Amounts appear multiplied by 10000, so 60 reads as 600000 and 10 as 100000. The cash row
        // shows NULL for the count of 0 (-9) and for the empty reference (?). The 1 in
        // DIB_ONTVANGENDOOR is the user id set in Module().
        EXPECT_EQ(Rows(S("SELECT DIB_BEDRAG, COALESCE(DIB_AANTAL, -9), DIB_BETAALWIJZE_FKP, COALESCE(DIB_REFERENTIE, '?'), "
                         "DIB_ONTVANGENDOOR, DIB_BETAALDOP FROM DKOBETALING WHERE DIB_DKOINUIT_FK = %1 ORDER BY DIB_ID")
                           .arg(ins->DIU_ID())),
                  (QStringList{S("600000|3|%1|OC-7|1|2026-12-17").arg(C("OPLCHK")),
                               S("100000|-9|%1|?|1|2026-12-17").arg(C("CONT"))}));
        // Empties the list before the old decree's round builds its own pupil.
        FLeerlingen.Clear();
    }
}

// A stored pupil without the change flag keeps his record; his parents,
// a second domain in the stored enrolment reusing its ids, a settled
// refund and an extended rental are written.
TEST_F(DkoinschrijfcommitTest, AStoredPupilIsLeftAsStoredWhileTheRestIsWritten)
{
    // Last year's rental at the arts school, to extend, and one returned.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (30701, 13, 7702, '2025-09-01', '2026-06-30')"));
    // Two rentals that differ in one point: 30701 has no return date and is still open, 30702 came
    // back on 2026-06-20. The first round extends the open one and the second round the returned
    // one.
    Exec(S("INSERT INTO DKOHUURINSTRUMENT (DHI_ID, DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, "
           "DHI_DATUMINLEVERING, DHI_DATUMINGELEVERD, DHI_HUURGELD, DHI_BETAALD) VALUES "
           "(30701, 30701, 5, '2025-09-01', '2026-06-30', NULL, 500000, '+'), "
           "(30702, 30701, 6, '2025-09-01', '2026-06-30', '2026-06-20', 500000, '+')"));
    // A refund of the music fee waiting in the stored enrolment.
    Exec(S("INSERT INTO DKOTEBETALEN (DKT_ID, DKT_DKOINUIT_FK, DKT_TYPE, DKT_BEDRAG, DKT_SOURCE_FK) VALUES "
           "(30701, 14001, 0, -500000, 7703)"));
    // Taken before the first commit and compared again after the second, to show that the pupil's
    // own record did not change in either round.
    const QStringList voor =
        Rows(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_EMAIL FROM LEERLING WHERE LL_ID = 13"));
    ASSERT_EQ(voor.value(0).section(u'|', 0, 1), S("Vermeulen|Ella"));
    // Counted after last year's enrolment has been inserted above, so the number already includes
    // it. Any further enrolment made by the commits would show as a difference.
    const int inuits = Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 13")).toInt();

    for (const bool nieuw : {true, false}) {
        SCOPED_TRACE(nieuw ? "nieuw decreet" : "oud decreet");
        TDKOLeerling* ll = FLeerlingen.Add();
        ll->SetID(cElla);
        // Deliberately not the stored surname. It must not reach LEERLING, because without the
        // change flag the commit leaves an existing pupil as he is.
        ll->SetNaam(S("Anders"));
        ll->SetVoorNaam(S("Ella"));
        // A different number in each round, otherwise the second round would also pass on the
        // value the first one had stored.
        ll->SetGSMVader(nieuw ? S("0499000001") : S("0499000002"));
        TDKOInschrijving* ins = ll->Inschrijvingen()->Add();
        // A known enrolment id, together with the DIU_ID and register number below, keeps the
        // commit from making a new enrolment. The log accordingly goes from the parents straight
        // to the course lines.
        ins->SetID(14001);
        ins->SetDIU_ID(14001);
        ins->SetStamboekNummer(S("2600001"));
        Ref(ins->School(), cKunstacademie);
        Ref(ins->Domein(), cMuziek, "3");
        // The stored piano option: its group's record serves the new line.
        TDKOOptie* optie = Optie(*ins, cPiano, "316301", "Muziek - piano, tweede graad", false, 7701, "Piano");
        // This start date is used by no other line here, so the count further down finds just the
        // lines added by the test: one after the first round, two after the second.
        optie->Loopbanen()->GetLoopbaan(0)->SetVan(D(2027, 1, 10));
        // The waiting refund is -500000, that is -50. It cancels this amount of 50 exactly, so
        // neither of the two is left as a row, and only the 30 below is stored, as 300000.
        Bedrag(*ll, TTypeBedrag::tbInschrijvingsgeld, 50);
        Bedrag(*ll, TTypeBedrag::tbInschrijvingsgeld, 30);
        TDKOHuurInstrument* h = ll->HuurInstrumenten()->Add();
        h->SetDKOInschrijving(ins);
        // Instrument and rental id go together: 5 with the open rental 30701 in the first round, 6
        // with the returned rental 30702 in the second.
        Ref(h->Instrument(), nieuw ? 5 : 6);
        h->SetHuurinstrumentID(nieuw ? 30701 : 30702);
        // The new rental starts on this day, which is what closes the open one on 2026-08-31.
        h->SetDatumontlening(D(2026, 9, 1));
        h->SetDatuminlevering(D(2027, 6, 30));
        h->SetHuurgeld(Currency(45));
        h->SetWaarborg(Currency(100));
        h->SetBetaald(true);

        auto m = Module(nieuw);
        m->FCU = ll;
        QStringList log;
        ASSERT_TRUE(m->DoSubScribe(log)) << log.join(u'\n').toStdString();
        EXPECT_FALSE(m->FNewLeerling);
        // Only the beginning of the log is compared. It has no line about changed pupil data and
        // none about a new enrolment or register number.
        EXPECT_EQ(log.mid(0, 9),
                  (QStringList{S("Leerling bestaat reeds, gegevens worden niet aangepast."), QString(),
                               S("Gegevens ouders leerling aanpassen."), S("Succes."), S("Aanmaken nieuwe loopbanen"),
                               S("Toevoegen verificatie record voor Muziek - piano, tweede graad (316301)"),
                               S("Toevoegen cursus voor Piano, leerkracht Peeters An"),
                               S("Inschrijvingen met succes volbracht"), S("Factuurgegevens opslaan.")}));
        // The option started with id -1. The enrolment already had a record for the piano group,
        // and the commit took over its id instead of adding a second one.
        EXPECT_EQ(optie->ID(), 14001);
        EXPECT_EQ(Value(S("SELECT LL_VADERGSM FROM LEERLING WHERE LL_ID = 13")).toString(), ll->GSMVader());
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = 14001")).toInt(), 1);
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 13")).toInt(), inuits);
        // The first round leaves one line and the second adds another under the same option
        // record, because nothing is removed between the rounds.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = 14001 AND DKB_VAN = "
                          "'2027-01-10'"))
                      .toInt(),
                  nieuw ? 1 : 2);
        // The refund settled the first amount; the second is stored.
        EXPECT_EQ(Rows(S("SELECT DKT_TYPE, DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001 AND DKT_ID > 14002")),
                  (nieuw ? QStringList{S("0|300000")} : QStringList{S("0|300000"), S("0|300000")}));
        FLeerlingen.Clear();
        // The refund again, for the old decree's run.
        if (nieuw)
            Exec(S("INSERT INTO DKOTEBETALEN (DKT_ID, DKT_DKOINUIT_FK, DKT_TYPE, DKT_BEDRAG, DKT_SOURCE_FK) VALUES "
                   "(30702, 14001, 0, -500000, 7703)"));
    }
    // Still the values from before both commits, so the surname Anders was not written.
    EXPECT_EQ(Rows(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_EMAIL FROM LEERLING WHERE LL_ID = 13")), voor);
    // The rented instruments of the new enrolment; the open rental is
    // closed the day before, the returned one keeps its date.
    EXPECT_EQ(Rows(S("SELECT DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, DHI_DATUMINLEVERING, DHI_HUURGELD, "
                     "DHI_WAARBORG, DHI_BETAALD FROM DKOHUURINSTRUMENT WHERE DHI_INUIT_FK = 14001 ORDER BY DHI_ID")),
              (QStringList{S("5|2026-09-01|2027-06-30|450000|1000000|+"), S("6|2026-09-01|2027-06-30|450000|1000000|+")}));
    // The open rental gets the day before the new one starts, 2026-08-31. The rental that had
    // already come back keeps 2026-06-20, so an existing return date is not overwritten.
    EXPECT_EQ(Rows(S("SELECT DHI_ID, DHI_DATUMINGELEVERD FROM DKOHUURINSTRUMENT WHERE DHI_INUIT_FK = 30701 "
                     "ORDER BY DHI_ID")),
              (QStringList{S("30701|2026-08-31"), S("30702|2026-06-20")}));
}

// The failures: the step's line ends the log, the later steps do not run,
// what was stored before stays.
TEST_F(DkoinschrijfcommitTest, AFailingStepEndsTheCommitWithItsLine)
{
    const struct
    {
        const char* Naam;
        // Spoils a pupil that is otherwise good, or the module, so that exactly one step of the
        // commit goes wrong.
        std::function<void(TDKOLeerling&, TDKOInschrijfNDDataModule&)> Bederf;
        // The last lines the log must have. Left empty when the text is not fixed in advance; the
        // case is then checked by the start of its last line.
        QStringList Einde;
        // Whether an enrolment is in the database after the failure, which depends on how far the
        // commit came.
        bool Ingeschreven;
    } cases[] = {
        {"missing pupil record",
         [](TDKOLeerling& ll, TDKOInschrijfNDDataModule& m) {
             // A positive id makes the pupil count as existing, and FUEx asks for his record to be
             // updated. As no such record exists, the commit stops at its first step and no
             // enrolment is made.
             ll.SetID(999999);
             m.FUEx = true;
         },
         {S("Gegevens bestaande Leerling aanpassen."), S("Mislukt: Geen gegevens beschikbaar voor Leerling met ID : 999999")},
         false},
        {"course line refused",
         [](TDKOLeerling& ll, TDKOInschrijfNDDataModule&) {
             // Empties the start date of the second option's line, so the commit reaches the
             // course lines with the pupil and the enrolment already stored.
             ll.Inschrijvingen()->GetIns(0)->Opties()->GetOptie(1)->Loopbanen()->GetLoopbaan(0)->SetVan(0);
         },
         {S("Er zijn fouten opgetreden bij het aanmaken van de inschrijvingen.")},
         true},
        {"payment refused",
         [](TDKOLeerling& ll, TDKOInschrijfNDDataModule&) {
             // The payment is moved to a second enrolment whose DIU_ID refers to no DKOINUIT row.
             // The steps before the payments go through and the refusal comes when the payment
             // itself is written.
             TDKOInschrijving* vreemd = ll.Inschrijvingen()->Add();
             vreemd->SetID(14002);
             vreemd->SetDIU_ID(999999);
             ll.Betalingen()->GetBetaling(0)->SetDKOInschrijving(vreemd);
         },
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        TDKOLeerling* ll = NieuweLeerling();
        ll->SetBroerZusID(-1);
        Bedrag(*ll, TTypeBedrag::tbInschrijvingsgeld, 40);
        Betaling(*ll, FCodes[S("CONT")], "CONT", 10, 0, "");
        auto m = Module(true);
        m->FCU = ll;
        // Runs after the amounts, the payment and FCU have been set, because the cases change
        // these objects. The payment case in particular needs a first payment to move.
        c.Bederf(*ll, *m);
        QStringList log;
        EXPECT_FALSE(m->DoSubScribe(log));
        // Guards the calls to last() and at() below, which may not be used on an empty list.
        ASSERT_FALSE(log.isEmpty());
        if (!c.Einde.isEmpty())
            EXPECT_EQ(log.mid(log.size() - c.Einde.size()), c.Einde) << log.join(u'\n').toStdString();
        EXPECT_FALSE(log.contains(S("Klaar.")));
        if (QString(S(c.Naam)) == S("course line refused")) {
            // The last line is the general message checked above, so the line about the course
            // itself is the one before it.
            EXPECT_TRUE(log.at(log.size() - 2).startsWith(S("Fout in loopbaan: "))) << log.join(u'\n').toStdString();
            EXPECT_FALSE(log.contains(S("Factuurgegevens opslaan.")));
        }
        if (QString(S(c.Naam)) == S("payment refused")) {
            EXPECT_TRUE(log.last().startsWith(S("Fout bij het bewaren van de betalingen: "))) << log.join(u'\n').toStdString();
            EXPECT_FALSE(log.contains(S("Huur instrumenten opslaan.")));
        }
        // Rows stored before the failure stay.
        const int id = ll->ID();
        // In the first case the id is still 999999, which has no enrolments, so the count is 0. In
        // the other two it is the id of the pupil stored before the failure.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = %1").arg(id)).toInt() > 0, c.Ingeschreven);
        FLeerlingen.Clear();
    }
}

// An option enrolment of a group already in the enrolment takes that
// record's id; a line whose option still has none fails in both decrees.
TEST_F(DkoinschrijfcommitTest, ALineNeedsTheIdOfItsOptionEnrolment)
{
    for (const bool nieuw : {true, false}) {
        SCOPED_TRACE(nieuw ? "nieuw decreet" : "oud decreet");
        TDKOLeerling* ll = FLeerlingen.Add();
        ll->SetID(cElla);
        // The same parent data path as in the previous test, used here so that the commit has
        // something to write before it reaches the options.
        ll->SetGSMVader(S("0499000003"));
        TDKOInschrijving* ins = ll->Inschrijvingen()->Add();
        ins->SetID(14001);
        ins->SetDIU_ID(14001);
        Ref(ins->School(), cKunstacademie);
        TDKOOptie* optie = Optie(*ins, cPiano, "316301", "Piano", false, 7701, "Piano");
        // A second line in the same option's list. Its link is set to another option below, so
        // being in the list and belonging to an option are two different things here.
        TDKOLoopbaan* zwerver = optie->Loopbanen()->Add();
        zwerver->SetID(-1);
        zwerver->SetVan(D(2027, 2, 1));
        zwerver->SetTot(D(2027, 6, 30));
        // A line of an option that was never stored.
        auto vreemd = std::make_unique<TDKOOptie>();
        // The id 0 is not a stored record, and nothing gives this option one, since it is in no
        // enrolment's list.
        vreemd->SetID(0);
        // The line keeps a plain pointer to the option, so the option has to live until the commit
        // is done. It does: the list is emptied at the end of the round, before vreemd goes out of
        // scope.
        zwerver->SetDKOOptie(vreemd.get());
        auto m = Module(nieuw);
        m->FCU = ll;
        QStringList log;
        EXPECT_FALSE(m->DoSubScribe(log));
        // The good option received its record's id although the commit as a whole failed, which
        // shows that the options are settled before the lines that need their ids.
        EXPECT_EQ(optie->ID(), 14001);
        EXPECT_TRUE(log.contains(S("Fout in loopbaan: Interne fout: geen verificatie ID voor loopbaan")))
            << log.join(u'\n').toStdString();
        // The line must be refused and not stored under a key of 0 or -1.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK <= 0")).toInt(), 0);
        FLeerlingen.Clear();
    }
}

TEST_F(DkoinschrijfcommitTest, FillInuitReadsTheEnrolmentsAtTheSchoolAndACardIsRegistered)
{
    TDKOInschrijvingen lijst;
    auto m = Module(true);
    // Fills a list made by the test itself. No pupil needs to be set in the module for this, while
    // RegisterCard below does take its pupil from FCU.
    m->FillInuit(lijst, cElla, cKunstacademie, cKunstacademie);
    // Last year's, with the rental the demo extends, and this year's.
    ASSERT_EQ(lijst.Count(), 2);
    // The list runs from the earlier enrolment to the later one, so the current year is the last
    // entry.
    EXPECT_EQ(lijst.GetIns(0)->ID(), 14011);
    const TDKOInschrijving& dit = *lijst.GetIns(1);
    EXPECT_EQ(dit.ID(), 14001);
    EXPECT_EQ(dit.DIU_ID(), 14001);
    EXPECT_EQ(dit.StamboekNummer(), S("2600001"));
    EXPECT_EQ(dit.flags(), 32768);
    EXPECT_EQ(Sysutils::DateTimeToQDate(dit.Van()), QDate(2026, 9, 1));
    EXPECT_EQ(Sysutils::DateTimeToQDate(dit.Tot()), QDate(2027, 6, 30));
    EXPECT_EQ(dit.School()->ID(), cKunstacademie);

    TDKOLeerling* ll = FLeerlingen.Add();
    ll->SetID(cElla);
    m->FCU = ll;
    // Returns the id of the new card row. The pupil is not passed: the 13 expected in CE_SOURCE_FK
    // comes from the pupil set as FCU just above.
    const int ce = m->RegisterCard(S("04A1B2C3"), 1);
    EXPECT_EQ(Rows(S("SELECT CE_SOURCETYPE, CE_SOURCE_FK, CE_CARDID, CE_CARDTYPE FROM CARDDEF WHERE CE_ID = %1").arg(ce)),
              QStringList{S("1|13|04A1B2C3|1")});
}

// --- the confirmation tree

QStringList Vlak(const QList<Dkoiwbevestigingregels::TKnoop>& knopen, int diepte = 0)
{
    // Walks the tree depth first, each node before its children, and indents by two spaces a
    // level. A line such as "      Straat|Kerkstraat 7/b" thus lies at depth 3. The leading spaces
    // are part of the expected texts, so a node at the wrong level does not match.
    QStringList lijnen;
    for (const auto& k : knopen)
        lijnen << QString(diepte * 2, u' ') + k.Tekst << Vlak(k.Kinderen, diepte + 1);
    return lijnen;
}

TEST(Dkoiwbevestigingregels, TheTreeOfTwoOptionsAndAVoucherPayment)
{
    TDKOLeerling ll;
    ll.SetNaam(S("Nieuwkomer"));
    ll.SetVoorNaam(S("Nina"));
    ll.SetGeslacht(u'V');
    ll.SetGeboorteDatum(D(2014, 5, 5));
    Ref(ll.GeboorteGemeente(), 4, "8670", "Koksijde");
    ll.Adres()->SetStraat(S("Kerkstraat"));
    ll.Adres()->SetNR(S("7"));
    ll.Adres()->SetBus(S("b"));
    Ref(ll.Adres()->Gemeente(), 4, "8670", "Koksijde");
    TDKOInschrijving* ins = ll.Inschrijvingen()->Add();
    // One first option and two second ones. The second ones are numbered separately in the tree,
    // as "Tweede optie 1" and "Tweede optie 2".
    for (const bool tweede : {false, true, true}) {
        TDKOOptie* o = ins->Opties()->Add();
        Ref(o->Admgroep(), 1, "", tweede ? "Dans" : "Piano");
        o->SetTweedeOptie(tweede);
        Ref(o->Graad(), 1, "", "tweede graad");
        Ref(o->Leerjaar(), 1, "", "1ste leerjaar");
        Ref(o->IngerichtOplAanbod(), 1, "", "Muziek");
        // Three lines for each option: a new one, a stored one and another new one. The stored
        // line in the middle shows that course numbers count the lines shown, not their place in
        // the list.
        for (int id : {-1, 14001, -1}) {
            TDKOLoopbaan* l = o->Loopbanen()->Add();
            l->SetID(id);
            // Count() already includes the line just added, so this marks the third line of each
            // second option. New and followed are then 2 + 1 + 1 = 4 lines; with those not
            // followed there are 6.
            l->SetNietGevolgd(tweede && id == -1 && o->Loopbanen()->Count() == 3);
            l->SetVan(D(2026, 9, 1));
            l->SetTot(D(2027, 6, 30));
            Ref(l->IngVak(), 1, "", "Vak");
            Ref(l->OffVak(), 1, "", "Officieel");
            Ref(l->Leerkracht(), 1, "", "Peeters An");
            Ref(l->Klas(), id == -1 ? 7 : -1, "K1", "Klas een");
        }
    }
    TDKOBedrag* b = ll.Bedragen()->Add();
    b->SetTypeBedrag(TTypeBedrag::tbInschrijvingsgeld);
    b->SetBedrag(Currency(60));
    Ref(b->Attest(), 3, "G");
    // Twice a voucher payment of 60, once with a count of 3 and once without. Together they make
    // the 120 expected as the total paid.
    for (int aantal : {3, 0}) {
        TDKOBetaling* p = ll.Betalingen()->Add();
        Ref(p->Wijze(), 1, "OPLCHK", "Opleidingscheque");
        p->SetBedrag(Currency(60));
        p->SetAantal(aantal);
        p->SetReferentie(S("OC-7"));
    }
    const QStringList boom = Vlak(Dkoiwbevestigingregels::Boom({&ll}, ins, true));
    // The amounts are built with the same %m format as the tree, so the test does not depend on
    // the currency notation of the machine. The 20 is the value of one voucher: 60 divided by 3.
    const QString m60 = Sysutils::Format(S("%m"), {Currency(60)});
    const QString m20 = Sysutils::Format(S("%m"), {Currency(20)});
    const QString m120 = Sysutils::Format(S("%m"), {Currency(120)});
    EXPECT_EQ(boom.first(), S("Leerling 1|Nina Nieuwkomer"));
    EXPECT_TRUE(boom.contains(S("      Straat|Kerkstraat 7/b")));
    EXPECT_TRUE(boom.contains(S("      Gemeente|8670 Koksijde")));
    // Nationality and telephone were not filled in, and an empty field gets no line at all.
    EXPECT_FALSE(boom.join(u'\n').contains(S("Nationaliteit")));
    EXPECT_FALSE(boom.join(u'\n').contains(S("Telefoon|")));
    const int cursussen = int(boom.indexOf(S("  Cursussen")));
    ASSERT_GE(cursussen, 0);
    // Eleven lines, ending in the middle of the second course. "Cursus 2" is the third line that
    // was added, as the stored one between them is skipped.
    EXPECT_EQ(boom.mid(cursussen + 1, 11),
              (QStringList{S("    Eerste optie|Piano"), S("      Opleidingsaanbod|Muziek"), S("      Graad|tweede graad"),
                           S("      Leerjaar|1ste leerjaar"), S("      Cursus 1|Vak"),
                           S("        Periode|") + Sysutils::DateToStr(D(2026, 9, 1)) + S(" - ") +
                               Sysutils::DateToStr(D(2027, 6, 30)),
                           S("        Klas|K1 - Klas een"), S("        Vak|Officieel"), S("        Leerkracht|Peeters An"),
                           S("      Cursus 2|Vak"),
                           S("        Periode|") + Sysutils::DateToStr(D(2026, 9, 1)) + S(" - ") +
                               Sysutils::DateToStr(D(2027, 6, 30))}));
    EXPECT_TRUE(boom.contains(S("    Tweede optie 1|Dans")));
    EXPECT_TRUE(boom.contains(S("    Tweede optie 2|Dans")));
    // A stored line and a line not followed show nowhere: four courses.
    EXPECT_TRUE(boom.contains(S("      Cursus 4|Vak")));
    EXPECT_FALSE(boom.join(u'\n').contains(S("Cursus 5")));
    EXPECT_TRUE(boom.contains(S("  Te betalen|") + m60));
    EXPECT_TRUE(boom.contains(S("    Inschrijvingsgeld|") + m60));
    EXPECT_TRUE(boom.contains(S("    Attest reductie|G")));
    EXPECT_TRUE(boom.contains(S("  Betaald|") + m120));
    // The payment with a count shows the calculation behind the 60, with the value of one voucher
    // derived from amount and count. The payment with count 0 offers nothing to divide by and gets
    // the amount alone.
    EXPECT_TRUE(boom.contains(S("    Opleidingscheque|%1 (3 x %2, nr OC-7)").arg(m60, m20)));
    // Without a count the voucher line is a plain one.
    EXPECT_TRUE(boom.contains(S("    Opleidingscheque|") + m60));
    // The old decree has no training offer and shows a line not followed.
    const QStringList oud = Vlak(Dkoiwbevestigingregels::Boom({&ll}, ins, false));
    EXPECT_FALSE(oud.join(u'\n').contains(S("Opleidingsaanbod")));
    // The two lines not followed now count as well, which brings the numbering to 6. The stored
    // lines remain hidden.
    EXPECT_TRUE(oud.contains(S("      Cursus 6|Vak")));
    EXPECT_EQ(Dkoiwbevestigingregels::BedragLabel(int(TTypeBedrag::tbAndereReden)), S("Andere betaling met reden"));
}

// --- the e-mail dialog

TEST_F(DkoinschrijfcommitTest, TheMailDialogShowsAFileWithoutNationalNumber)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath(S("mail.ini"));
    {
        // The inner block closes the file before the mail reads it. Without that, the text could
        // still be in the write buffer.
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Leerling]\nNaam=Nieuwkomer\nVoorNaam=Nina\nGeboorteDatum=05/05/2014\n"
                "[Adres]\nStraat=Kerkstraat\nNummer=7\nGemeentePostCode=8670\nGemeenteNaam=Koksijde\n"
                "[Commentaar]\nGSMVader=0499123456\nEmailMoeder=moeder@voorbeeld.be\nGSMMoederSelect=J\n"
                "Instrument=Piano\nDagonderwijs=3de leerjaar\n");
    }
    TDKOEmailInschrijving mail(nullptr);
    ASSERT_TRUE(mail.LoadFromFile(pad));
    // Created with new and without an owner, because the dialog is expected to delete itself when
    // it is closed. The QPointer turns null once that has happened.
    auto* dlg = new TDKOInschrijfMailForm;
    QPointer<TDKOInschrijfMailForm> weg(dlg);
    dlg->SetMailData(mail);
    EXPECT_EQ(dlg->windowTitle(), S("Inhoud van inschrijving email"));
    EXPECT_EQ(dlg->ENaam->text(), S("Nieuwkomer"));
    EXPECT_TRUE(dlg->ERijksregisterNummer->text().isEmpty());
    EXPECT_TRUE(dlg->ENaam->isReadOnly());
    EXPECT_EQ(dlg->EGemeenteNaam->text(), S("Koksijde"));
    QStringList lijst;
    for (int i = 0; i < dlg->VEComments->rowCount(); ++i)
        lijst << dlg->VEComments->item(i, 0)->text() + u'=' + dlg->VEComments->item(i, 1)->text();
    // The order and labels come from the dialog. Only entries present in the file appear; the SMS
    // choice for the mother is set while her number is missing, which gives a label with an empty
    // value.
    EXPECT_EQ(lijst, (QStringList{S("GSM Vader=0499123456"), S("Email Moeder=moeder@voorbeeld.be"),
                                  S("SMS naar GSM Moeder="), S("Instrument=Piano"), S("Dagonderwijs=3de leerjaar")}));
    dlg->show();
    dlg->BClose->click();
    // No event loop runs here, so a deletion asked for with deleteLater would stay queued. This
    // handles the queued deletions at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull());
}


// --- the pages, on the wizards opened from their menu entries

class DkoinschrijfpaginaTest : public DkoinschrijfcommitTest
{
protected:
    void SetUp() override
    {
        DkoinschrijfcommitTest::SetUp();
        // The pages work for the preferred institution, so it has to be set before a wizard is
        // opened from the menu.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The birth place of a pupil nobody knows.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_NISCODE, "
               "GM_RECORDTYPE) VALUES (0, '0000', 'Onbekend', 'Onbekend', '00000', 'S')"));
        Dkocapaciteitjobs::RegisterDkocapaciteitJobs(FServer.Server());
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The card reader is set for the whole program and not for one form. It is removed here so
        // that the next test does not start with a reader left behind.
        Mifare::SetReader(nullptr);
        DkoinschrijfcommitTest::TearDown();
    }

    void Volgende(TDKOInschrijfWizardBaseFrame& wizard, QWidget* form)
    {
        // Brings the actions up to date with the current page first, so that ANext is triggered in
        // the state that belongs to what the test has just filled in.
        wizard.UpdateActions();
        Trigger(form, "ANext");
    }

    // The execute page of the wizard, with a pupil of the run to commit and
    // the prints it asks recorded.
    template <class F, class P>
    P* Uitvoerpagina(TDKOLeerling* leerling)
    {
        // Opens a real wizard but goes straight to its execute page, handing over the pupil that
        // the earlier pages would have built. Returns null if the form or the page cannot be had,
        // so a caller has to check before using it.
        auto* form = OpenFromMenu<F>();
        if (!form)
            return nullptr;
        auto* p = dynamic_cast<P*>(form->Wizard()->PaginaVan(TRol::rExecute));
        if (!p)
            return nullptr;
        p->FCurrentLeerling = leerling;
        p->FInschrijving = leerling->Inschrijvingen()->GetIns(0);
        p->FAlleLeerlingen = &FLeerlingen;
        // Printing is on unless a test turns it off before LoadData, the call that runs the
        // commit.
        p->FPrint = true;
        // Records a print request as "name:parameters" instead of printing. A request without
        // parameters ends in the colon, as in "Inschrijvingsfiche:".
        p->FOnPrint = [this](const QString& naam, const QStringList& params) { FPrints << naam + u':' + params.join(u','); };
        return p;
    }

    QStringList FPrints;
};

// The new-decree wizard from its menu entry through its widgets: a new
// pupil, piano, a voucher payment, the confirmation and the commit.
TEST_F(DkoinschrijfpaginaTest, AFullRunOfTheNewDecreeWizardStoresThePupil)
{
    auto* form = OpenFromMenu<TDKOInschrijfWizardNDForm>();
    ASSERT_NE(form, nullptr);
    // The date is fixed before the wizard starts, so that the school year does not depend on the
    // day the test runs.
    form->SetDatum(QDate(2026, 9, 1));
    form->StartWizard();
    TDKOInschrijfWizardBaseFrame& wizard = *form->Wizard();
    auto* p = dynamic_cast<TInsLeerlingNDFrame*>(wizard.PaginaVan(TRol::rLeerling));
    ASSERT_NE(p, nullptr);
    p->EGeboortedatum->SetDate(QDate(2014, 5, 5));
    p->CBRRgeweigerd->setChecked(true);
    // The expected answer has to be in place before the click, because the question is asked and
    // answered while click() is still running.
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
    p->BSearch->click();
    Typing::Type(p->ENaam, S("Nieuwkomer"));
    Typing::Type(p->EVoornaam, S("Nina"));
    // Id 0 is the unknown municipality that SetUp added for this purpose.
    p->SCGebGemeente->SetLookupID(0);
    Volgende(wizard, form);
    auto* keuze = dynamic_cast<TDKOIWLeerjaarFrame*>(wizard.PaginaVan(TRol::rKeuze));
    ASSERT_TRUE(keuze && wizard.HuidigePagina() == 2) << FDialogs.Texts().join(u'|').toStdString();
    for (QRadioButton* knop : std::as_const(keuze->RBDomein))
        if (knop->text() == S("Muziek"))
            knop->click();
    keuze->BToonDomeinOpl->click();
    keuze->BShowLeerjaren->click();
    // Checks that piano is among the years shown and also moves the data set to it. The page
    // continues with the current row, so this is the choice itself.
    ASSERT_TRUE(keuze->CDSLeerjaren->Locate(S("AG_ID"), cPiano));
    Volgende(wizard, form);
    auto* klas = dynamic_cast<TDKOKlasNDFrame*>(wizard.PaginaVan(TRol::rKlas));
    // Confirms a class for one course at a time until the page allows Next. The limit of five
    // keeps the test from hanging if the page never does; the check on the page number further
    // down then reports it.
    for (int i = 0; klas && i < 5 && !klas->GetNextOK(); ++i) {
        klas->CDSKlassen->Last();
        klas->UpdateButtons();
        klas->BBevestiging->click();
    }
    Volgende(wizard, form);
    // Set directly on the wizard's option instead of through the widgets of the page. It has to
    // come before the Next that leaves that page.
    wizard.Optie()->Onderwijsbehoeften()->SetID(30509);
    Volgende(wizard, form);
    ASSERT_EQ(wizard.HuidigePagina(), 6) << FDialogs.Texts().join(u'|').toStdString();
    auto* b = dynamic_cast<TDKOBetalingenNDFrame*>(wizard.PaginaVan(TRol::rBetalingen));
    ASSERT_NE(b, nullptr);
    // The handler is registered before the button is clicked, since the dialog is modal and
    // click() returns only after it has closed.
    Modaldialogs::OnModal<TDKOIWbetalingOplChequeDialog>([](TDKOIWbetalingOplChequeDialog& d) {
        // Three vouchers of 10 make a payment of 30. It returns as "3 x 10" in the confirmation
        // tree and as 300000|3|OC-1 in the database.
        d.RB10->click();
        d.EAantal->setValue(3);
        d.ENummer->setText(S("OC-1"));
        d.ButOK->click();
    });
    b->findChild<QPushButton*>(S("BOpleidingscheques"))->click();
    FDialogs.Clear();
    Volgende(wizard, form);

    // The confirmation: the tree and the print choice; Next executes.
    ASSERT_EQ(wizard.HuidigePagina(), 7) << FDialogs.Texts().join(u'|').toStdString();
    auto* bevestiging = dynamic_cast<TDKOBevestigingsNDFrame*>(wizard.PaginaVan(TRol::rBevestiging));
    ASSERT_NE(bevestiging, nullptr);
    EXPECT_EQ(wizard.BNext->text(), S("Uitvoeren"));
    ASSERT_EQ(bevestiging->TSConfirm->topLevelItemCount(), 1);
    const QTreeWidgetItem* root = bevestiging->TSConfirm->topLevelItem(0);
    EXPECT_EQ(root->text(0), S("Leerling 1"));
    EXPECT_EQ(root->text(1), S("Nina Nieuwkomer"));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(root->child(1)->text(0), S("Cursussen"));
    EXPECT_EQ(root->child(1)->child(0)->text(0), S("Eerste optie"));
    EXPECT_EQ(root->child(3)->child(0)->text(1),
              Sysutils::Format(S("%m (3 x %m, nr OC-1)"), {Currency(30), Currency(10)}));
    // The enrolment form is printed, to a file here.
    if (!bevestiging->CBInschrijfingsfiche->isChecked())
        bevestiging->CBInschrijfingsfiche->click();
    EXPECT_TRUE(bevestiging->PrintInschrijvingsFiche());
    QTemporaryDir pdf;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    // Stands before the first change to the print options, so that it covers both output files set
    // in this test.
    TPrintOptionsGuard opties(*pm);
    pm->Options().OutputFileName = pdf.filePath(S("fiche.pdf"));
    // The reader has to be there before the execute page opens, because the page decides on
    // loading whether its card button can be used.
    Mifare::SetReader(std::make_shared<TMiFareListReader>(QStringList{S("04A1B2C3")}));
    Volgende(wizard, form);

    // The execute page committed the pupil.
    ASSERT_EQ(wizard.HuidigePagina(), 8) << FDialogs.Texts().join(u'|').toStdString();
    auto* uit = dynamic_cast<TDKOInschrijvingLogNDFrame*>(wizard.PaginaVan(TRol::rExecute));
    ASSERT_NE(uit, nullptr);
    const QStringList log = uit->MLog->toPlainText().split(u'\n');
    // Counted from the end: the finishing line, the blank line after it, and the line about
    // printing, which comes only after the commit is complete.
    EXPECT_EQ(log.value(log.size() - 3), S("Klaar.")) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.last(), S("Afdrukken inschrijvingsfiche"));
    EXPECT_TRUE(uit->PAllesCorrect->isVisibleTo(uit));
    EXPECT_FALSE(uit->PMetFouten->isVisibleTo(uit));
    EXPECT_EQ(wizard.BNext->text(), S("Nieuwe Leerling"));
    EXPECT_EQ(wizard.BSpecial->text(), S("Nieuw domein"));
    // The pupil is stored at this point, so going back to the earlier pages is closed off.
    EXPECT_FALSE(wizard.APrevious->isEnabled());
    const int id = wizard.CurrentLeerling()->ID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = %1").arg(id)).toString(), S("Nieuwkomer"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = %1 AND IU_STAMBOEKNUMMER IS NOT NULL")
                        .arg(id))
                  .toInt(),
              1);
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                      "JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE IU_LEERLING_FK = %1 AND DKV_ADMGROEP_FK = %2")
                        .arg(id)
                        .arg(cPiano))
                  .toInt(),
              0);
    EXPECT_EQ(Rows(S("SELECT DIB_BEDRAG, DIB_AANTAL, DIB_REFERENTIE FROM DKOBETALING JOIN DKOINUIT ON DIU_ID = "
                     "DIB_DKOINUIT_FK JOIN INUIT ON IU_ID = DIU_INUIT_FK WHERE IU_LEERLING_FK = %1")
                       .arg(id)),
              QStringList{S("300000|3|OC-1")});
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM DKOTEBETALEN JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK JOIN INUIT ON "
                      "IU_ID = DIU_INUIT_FK WHERE IU_LEERLING_FK = %1")
                        .arg(id))
                  .toInt(),
              0);
    const QString stamboek =
        Value(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_LEERLING_FK = %1").arg(id)).toString();
    const QString fiche = Pdftext::Text(pdf.filePath(S("fiche.pdf")));
    for (const QString& tekst : {S("Inschrijvingsfiche"), S("Nieuwkomer Nina"), stamboek, S("Muziek - piano")})
        EXPECT_TRUE(fiche.contains(tekst)) << tekst.toStdString() << "\n" << fiche.toStdString();

    // A card read on the list reader, linked and printed on the card.
    ASSERT_TRUE(uit->SBZetes->isEnabled());
    // Moves the output to a second file, so that the card does not overwrite the enrolment form.
    pm->Options().OutputFileName = pdf.filePath(S("kaart.pdf"));
    FDialogs.ExpectQuestion(mrYes, S("Het lezen van de MiFare ID is gelukt."));
    bool printerDialoog = false;
    // Accepts whichever dialog opens and notes whether it was a print dialog. The outcome is
    // checked after the click and not inside the handler.
    Modaldialogs::OnModal<QDialog>([&printerDialoog](QDialog& d) {
        printerDialoog = QString::fromLatin1(d.metaObject()->className()).contains(S("PrintDialog"));
        d.accept();
    });
    uit->SBZetes->click();
    EXPECT_TRUE(printerDialoog);
    EXPECT_EQ(uit->Log().mid(uit->Log().size() - 2), (QStringList{S("Kaart bedrukken."), S("Klaar.")}));
    const QString kaart = Pdftext::Text(pdf.filePath(S("kaart.pdf")));
    EXPECT_TRUE(kaart.contains(S("Nina Nieuwkomer"))) << kaart.toStdString();
    EXPECT_TRUE(kaart.contains(S("Leerling %1").arg(id))) << kaart.toStdString();
    EXPECT_EQ(Value(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_SOURCE_FK = %1").arg(id)).toString(), S("04A1B2C3"));
    FDialogs.Clear();

    // The link row opens the new pupil's screens.
    ASSERT_TRUE(wizard.MDLLLink->Active());
    EXPECT_EQ(wizard.MDLLLink->FieldByName(S("LL_ID"))->AsInteger(), id);

    // A further domain for the same pupil: the training page again.
    Trigger(form, "ASpecial");
    // Page 2 is the training page again. The pupil page is skipped because the pupil stays the
    // same and keeps his id.
    EXPECT_EQ(wizard.HuidigePagina(), 2);
    EXPECT_EQ(wizard.CurrentLeerling()->ID(), id);
}

// The execute page: a failing commit shows its text and prints nothing; a
// good one prints the enrolment form when asked, and only then.
TEST_F(DkoinschrijfpaginaTest, TheExecutePageShowsTheResultAndPrintsOnlyAfterSuccess)
{
    // The fourth combination, a failing commit without printing, is left out: the first row
    // already shows that a failure prints nothing, even when printing was asked for.
    const struct
    {
        bool Goed;
        bool Print;
    } cases[] = {{false, true}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(S("goed %1 print %2").arg(c.Goed).arg(c.Print).toStdString());
        FPrints.clear();
        TDKOLeerling* ll = NieuweLeerling();
        ll->SetBroerZusID(-1);
        if (!c.Goed) {
            // An existing id without a record. Together with FUpdateExisting below it makes the
            // update of the pupil fail, as in the first row of the failure table above.
            ll->SetID(999999);
        }
        auto* p = Uitvoerpagina<TDKOInschrijfWizardNDForm, TDKOInschrijvingLogNDFrame>(ll);
        ASSERT_NE(p, nullptr);
        p->FUpdateExisting = true;
        p->FPrint = c.Print;
        // Runs the commit and returns when it is done, so Busy() is false right after it and the
        // result can be checked at once.
        p->LoadData();
        EXPECT_FALSE(p->Busy());
        EXPECT_TRUE(p->GetNextOK());
        // Asks whether the panel would be visible within the page, which also works when the page
        // itself is not on the screen.
        EXPECT_EQ(p->PMetFouten->isVisibleTo(p), !c.Goed);
        EXPECT_EQ(p->PAllesCorrect->isVisibleTo(p), c.Goed);
        EXPECT_EQ(p->LMetFouten->text(),
                  S("Er zijn fouten opgetreden bij het verwerken van de inschrijving.\r\n\r\nU kan nu verdere "
                    "bewerkingen uitvoeren voor deze leerling door de schermen te kiezen in de lijst.\r\n\r\nNadat u "
                    "dit tabblad hebt verlaten (door leeg te maken) kan u hier geen gebruik meer van maken."));
        EXPECT_EQ(p->LAllesCorrect->text(),
                  S("Alles is correct verlopen. \r\n\r\nU kan nu verdere bewerkingen uitvoeren voor deze leerling "
                    "door de schermen te kiezen in de lijst.\r\n\r\nNadat u dit tabblad hebt verlaten (door leeg te "
                    "maken) kan u hier geen gebruik meer van maken."));
        const QStringList log = p->Log();
        if (!c.Goed)
            EXPECT_EQ(log.last(), S("Mislukt: Geen gegevens beschikbaar voor Leerling met ID : 999999"));
        EXPECT_EQ(log.contains(S("Afdrukken inschrijvingsfiche")), c.Goed && c.Print);
        EXPECT_EQ(FPrints, c.Goed && c.Print ? QStringList{S("Inschrijvingsfiche:")} : QStringList());
        EXPECT_EQ(p->MLog->toPlainText(), log.join(u'\n'));
        FLeerlingen.Clear();
        // The next round opens a wizard of its own from the menu, so this one is removed first.
        for (TQumoForm* form : FormManager().OpenForms())
            delete form;
    }
}

// The old-decree execute page commits with the old decree's data module
// and reads a card on the list reader, linked and printed when asked.
TEST_F(DkoinschrijfpaginaTest, TheOldDecreeCommitsAndACardIsReadLinkedAndPrinted)
{
    // Two cards, one for each click on the button below. The test keeps its own pointer to the
    // reader to ask it afterwards how many cards were ejected.
    auto lezer = std::make_shared<TMiFareListReader>(QStringList{S("04A1B2C3"), S("04D4E5F6")});
    Mifare::SetReader(lezer);
    TDKOLeerling* ll = NieuweLeerling();
    ll->SetBroerZusID(-1);
    auto* p = Uitvoerpagina<TDKOInschrijfWizardForm, TDKOInschrijvingLogFrame>(ll);
    ASSERT_NE(p, nullptr);
    p->FPrint = false;
    p->LoadData();
    ASSERT_TRUE(p->PAllesCorrect->isVisibleTo(p)) << p->Log().join(u'\n').toStdString();
    // The old decree stores no training offer with the options.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOVERIFICATIE JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE IU_LEERLING_FK = "
                      "%1 AND DKV_DKOINGOPLEIDINGSAANBOD_FK IS NULL")
                        .arg(ll->ID()))
                  .toInt(),
              2);
    ASSERT_TRUE(p->SBZetes->isEnabled());

    // First No and then Yes, on the same page and the same pupil. Both answers link the card; they
    // differ in whether it is printed or ejected.
    for (const TModalResult antwoord : {mrNo, mrYes}) {
        SCOPED_TRACE(antwoord == mrYes ? "bedrukken" : "uitwerpen");
        FPrints.clear();
        // The log keeps growing over both rounds, so its length is noted before the click and only
        // the lines after it are compared.
        const int lijnen = int(p->Log().size());
        FDialogs.ExpectQuestion(antwoord, S("Het lezen van de MiFare ID is gelukt.\r\nU kan indien U wenst de kaart "
                                            "bedrukken met de leerlinggegevens."));
        p->SBZetes->click();
        EXPECT_EQ(FDialogs.Last().Buttons,
                  (QStringList{S("Ja, druk leerlingegegevens af"), S("Neen, de kaart uit het toestel werpen.")}));
        const QStringList nieuw = p->Log().mid(lijnen);
        QStringList verwacht{S("Inlezen kaartnummer"), S("Kaart aan leerling koppelen.")};
        if (antwoord == mrYes)
            verwacht << S("Kaart bedrukken.");
        verwacht << S("Klaar.");
        EXPECT_EQ(nieuw, verwacht);
        // The reader must be released after each card, with either answer.
        EXPECT_FALSE(p->MFC.GetActive());
        EXPECT_EQ(FPrints, antwoord == mrYes ? QStringList{S("MiFare kaart:LL_ID=%1,SC_ID=7702").arg(ll->ID())}
                                             : QStringList());
        FDialogs.Clear();
    }
    // One ejection after two cards: the No in the first round. The printed card is not counted as
    // ejected by the reader.
    EXPECT_EQ(lezer->Ejected(), 1);
    EXPECT_EQ(Rows(S("SELECT CE_CARDID, CE_CARDTYPE, CE_SOURCETYPE FROM CARDDEF WHERE CE_SOURCE_FK = %1 ORDER BY CE_ID")
                       .arg(ll->ID())),
              (QStringList{S("04A1B2C3|1|1"), S("04D4E5F6|1|1")}));

    // Without a reader the button says why it cannot be used.
    Mifare::SetReader(nullptr);
    // Loading the page again makes it look for the reader anew, and the button follows from that.
    p->LoadData();
    EXPECT_FALSE(p->SBZetes->isEnabled());
    EXPECT_EQ(p->SBZetes->toolTip(), S(Mifare::NotAvailableText));
}

} // namespace
