// The merge of two records of one pupil: the node texts, the Delete key
// and the checks without widgets; the wizard through the form manager on
// the demo school with Lotte Peeters entered twice more (a small fixture),
// and job 299 on the embedded server.

#include "Frmremapleerling.h"
#include "Frmremapllselectie.h"
#include "Remapllregels.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "jobs/Remapleerlingjobs.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include "Moduletest.h"
#include "Testpaths.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

// Both sides pass through QString to std::string, so a literal, a QString and a dialog text can be
// compared with each other and a mismatch prints as readable text.
#define EXPECT_EQ_TEXT(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

using namespace Remapllregels;
using Remapllselectie::TTVNode;

// --- node texts

TEST(RemapllregelsTest, NodeTextsPerKind)
{
    // Got is filled while the table is built, so every text function has run before the first
    // comparison. A failure prints the two texts, which is enough to find the row.
    struct TCase
    {
        QString Got;
        const char* Expected;
    };
    // The rows pin what happens to empty parts. A mark of "0" or "" gives no brackets, "72,5"
    // gives "(72,5 %)", and " goed " is trimmed. With the flag true InschrijvingTekst shows the
    // school's name and leaves out "X" and "Y"; with false it shows code and description instead.
    // An empty register number drops its suffix, but an empty class in LoopbaanTekst leaves two
    // spaces after the colon.
    const TCase cases[] = {
        {TitelTekst(nkInschrijvingen), "Inschrijvingen"},
        {TitelTekst(nkAdressen), "Adressen"},
        {TitelTekst(nkFacturatie), "Facturatie"},
        {TitelTekst(nkLLVolg), "Leerling volgsysteem"},
        {TitelTekst(nkCvo), "CVO gegevens"},
        {TitelTekst(nkLeerlingData), "Leerling data"},
        {CarriereTekst(1), "Dagonderwijs"},
        {CarriereTekst(3), "Volwassenenonderwijs"},
        {CarriereTekst(6), "Deeltijds kunstonderwijs"},
        {CarriereTekst(9), "Ongekend type inschrijving"},
        {InschrijvingTekst(S("01/09/2024"), S("30/06/2025"), S("Zonnedal"), S("012345"), true, S("X"), S("Y"),
                           S("3440011")),
         "01/09/2024 - 30/06/2025 : Zonnedal (012345) (Stamboeknr: 3440011)"},
        {InschrijvingTekst(S("01/09/2024"), S("30/06/2025"), S("Zonnedal"), S("012345"), false, S("SO"),
                           S("Secundair"), QString()),
         "01/09/2024 - 30/06/2025 : SO - Secundair (012345)"},
        {LoopbaanTekst(S("01/09/2024"), S("30/06/2025"), QString(), S("1A"), S("1"), S("1")),
         "01/09/2024 - 30/06/2025 :  (1A, leerjaar 1, graad 1)"},
        {GetuigschriftTekst(S("30/06/2025"), S("Attest A"), S("0"), S("")), "30/06/2025 : Attest A"},
        {GetuigschriftTekst(S("30/06/2025"), S("Attest A"), S("72,5"), S("")), "30/06/2025 : Attest A (72,5 %)"},
        {GetuigschriftTekst(S("30/06/2025"), S("Attest A"), S(""), S(" goed ")), "30/06/2025 : Attest A (goed)"},
        {GetuigschriftTekst(S("30/06/2025"), S("Attest A"), S("80"), S("goed")), "30/06/2025 : Attest A (80 %, goed)"},
        {DkoVerificatieTekst(S("Muziek"), S("M1")), "Muziek - M1"},
        {DkoLoopbaanTekst(S("a"), S("b"), S("K"), S("Piano"), S("Maes"), S("An")),
         "a - b : K (vak Piano, leerkracht Maes An)"},
        {OpleidingInschrijvingTekst(S("01/09/2025"), S("Boekhouden")), "Inschrijving op 01/09/2025, opleiding Boekhouden"},
        {CurriculumTekst(S("a"), S("b"), S("T K"), S("E1"), S("Eenheid"), S("AG")),
         "a - b, klas T K, Eenheid E1 Eenheid, Adm. groep AG"},
        {DatumAttestTekst(S("30/06/2025"), S("Deelcertificaat")), "30/06/2025 - Deelcertificaat"},
        {VwoLoopbaanTekst(S("a"), S("b"), QString(), S("M1"), S("Module")), "a - b, klas , module M1 Module"},
        {AdresTekst(S("O"), S("Dorpsstraat"), S("1"), QString(), S("9000"), S("Gent")),
         "Type adres: O, Dorpsstraat 1, 9000 Gent"},
        {AdresTekst(S("O"), S("Dorpsstraat"), S("1"), S("b2"), S("9000"), S("Gent")),
         "Type adres: O, Dorpsstraat 1 bus b2, 9000 Gent"},
        {AantalNaTekst(S(" Kortingen "), 3), "Kortingen: 3"},
        {AantalVoorTekst(2, S(" eID kaarten ")), "2 eID kaarten"},
        {AfwezighedenTekst(4), "Aantal afwezigheidsrecords: 4"},
        {LeerlingTekst(S("Peeters"), S("Lotte"), S("12/03/2014"), 1), "Peeters Lotte -  12/03/2014 - ID 1"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Got.toStdString(), c.Expected);
}

// --- the Delete key

TEST(RemapllregelsTest, DeleteFlipsOnlyKeptAndDroppedItems)
{
    // Image is the item's own image before the key, Target tells whether it stands in the target
    // tree, and Parent is the image of the item above it.
    struct TCase
    {
        int Image;
        bool Target;
        int Parent;
        int Expected;
    };
    // A title as parent counts as not dropped, so the first row flips. Rows two and three differ
    // only in the tree: under a dropped parent a source item goes back to kept, while a target
    // item cannot. The other images come back unchanged, whatever the parent is.
    const TCase cases[] = {
        {ImgBehouden, true, ImgTitel, ImgNietBehouden},
        {ImgNietBehouden, false, ImgNietBehouden, ImgBehouden}, // the source's items always flip
        {ImgNietBehouden, true, ImgNietBehouden, ImgNietBehouden}, // under a dropped parent: stays
        {ImgBehouden, true, ImgBehouden, ImgNietBehouden},
        {ImgTitel, true, ImgTitel, ImgTitel},
        {ImgInfo, false, ImgBehouden, ImgInfo},
        {ImgFout, false, ImgTitel, ImgFout},
        {ImgHint, false, ImgFout, ImgHint},
        {ImgGekoppeld, false, ImgTitel, ImgGekoppeld},
    };
    for (const TCase& c : cases) {
        // The trace gives image, tree and parent as numbers, because the failed comparison by
        // itself shows just two image numbers and not the row.
        SCOPED_TRACE(testing::Message() << c.Image << " " << c.Target << " " << c.Parent);
        EXPECT_EQ(GeflipteBeeld(c.Image, c.Target, c.Parent), c.Expected);
    }
    // The children follow their parent, information items keep theirs.
    EXPECT_EQ(KindBeeld(ImgBehouden, ImgNietBehouden), ImgNietBehouden);
    // The first argument is the child's own image, the second the new image of its parent. A kept
    // or dropped child takes the parent's image, so a choice made earlier on the child itself is
    // lost when the parent flips.
    EXPECT_EQ(KindBeeld(ImgNietBehouden, ImgBehouden), ImgBehouden);
    EXPECT_EQ(KindBeeld(ImgInfo, ImgNietBehouden), ImgInfo);
    EXPECT_EQ(KindBeeld(ImgInfo, ImgBehouden), ImgInfo);
}

// --- the checks

TInschrijving Inschrijving(int id, int school, const char* stamboek, int carriere, QDate van, QDate tot, bool behouden)
{
    // The date texts are derived from the same dates as Van and Tot, so the expected messages can
    // quote the period that the check compared.
    TInschrijving r;
    r.ID = id;
    r.School = school;
    // The messages name a school by this number and not by its ID: school 1 becomes "01", which is
    // why the expected texts say "school 01".
    r.Instellingsnummer = S("0%1").arg(school);
    r.Stamboeknummer = S(stamboek);
    r.Carriere = carriere;
    r.Van = van;
    r.Tot = tot;
    r.VanTekst = van.toString(S("dd/MM/yyyy"));
    r.TotTekst = tot.toString(S("dd/MM/yyyy"));
    r.Behouden = behouden;
    return r;
}

// The second argument is the ID of the enrolment that the career belongs to. The tests pass the ID
// of an enrolment on the same side, so career 21 with enrolment 2 belongs to the source.
TLoopbaan Loopbaan(int id, int inschrijving, int school, QDate van, QDate tot, bool behouden)
{
    TLoopbaan r;
    r.ID = id;
    r.Inschrijving = inschrijving;
    r.School = school;
    r.Van = van;
    r.Tot = tot;
    r.VanTekst = van.toString(S("dd/MM/yyyy"));
    r.TotTekst = tot.toString(S("dd/MM/yyyy"));
    r.Behouden = behouden;
    return r;
}

// Runs the checks and flattens each result to "message | hint", or to the message alone when there
// is no hint. The order of Controleer is kept, so the expected lists fix the order of the messages
// as well as their text. Target comes first; swapping the two sides changes the outcome.
QStringList Meldingen(const TZijde& target, const TZijde& source)
{
    QStringList result;
    for (const TFout& fout : Controleer(target, source))
        result << fout.Melding + (fout.Hint.isEmpty() ? QString() : S(" | ") + fout.Hint);
    return result;
}

// Two adjoining school years. j24 to e25 and j25 to e26 do not overlap, while j24 to e26 spans
// both; the tests choose overlap or no overlap by combining these.
const QDate j24(2024, 9, 1), e25(2025, 6, 30), j25(2025, 9, 1), e26(2026, 6, 30);

// Each row after the first two takes the failing case "111" against "222" and changes one
// condition, which must silence the message by itself.
TEST(RemapllregelsTest, RegisterNumbersOfOneSchoolMustAgreeUnlessOneIsDroppedOrAdultEducation)
{
    const QString fout = S("Er bestaan meerdere inschrijvingen in school 01 met een verschillend stamboeknummer | Ga naar "
                           "de inschrijvingen van de leerlingen en zet de stamboeknummers gelijk");
    // Carriere is given to both enrolments, TargetSchool just to the target's. The source stays in
    // school 1 with number "222".
    struct TCase
    {
        const char* Naam;
        const char* TargetStamboek;
        bool TargetBehouden;
        bool SourceBehouden;
        int Carriere;
        int TargetSchool;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"different numbers", "111", true, true, 1, 1, {fout}},
        {"same numbers", "222", true, true, 1, 1, {}},
        {"target dropped", "111", false, true, 1, 1, {}},
        {"source dropped", "111", true, false, 1, 1, {}},
        {"adult education", "111", true, true, 3, 1, {}},
        {"other school", "111", true, true, 1, 2, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        TZijde target, source;
        // The target's enrolment lies in the second school year and the source's in the first, so
        // the overlap check has nothing to report and the register number is the sole reason for a
        // message.
        target.Inschrijvingen << Inschrijving(1, c.TargetSchool, c.TargetStamboek, c.Carriere, j25, e26, c.TargetBehouden);
        source.Inschrijvingen << Inschrijving(2, 1, "222", c.Carriere, j24, e25, c.SourceBehouden);
        EXPECT_EQ(Meldingen(target, source), c.Expected);
    }
}

// Checks how many kept target enrolments fall inside the period of one kept source enrolment, and
// that arts education adds a message of its own.
TEST(RemapllregelsTest, OverlappingEnrolmentsAreCountedWhileKept)
{
    const QString meer = S("Er is meer dan 1 overlappende inschrijving voor de inschrijving van 01/09/2024 tot 30/06/2026 "
                           "in school 01 | Selecteer de correcte inschrijvingen");
    const QString dko = S("Er zijn één of meerdere overlappende dko inschrijvingen voor de inschrijving van 01/09/2024 tot "
                          "30/06/2026 in school 01 | Selecteer de correcte inschrijvingen");
    // LaatsteCarriere is the type of the second target enrolment, the last one that overlaps; the
    // first and third stay at type 1.
    struct TCase
    {
        const char* Naam;
        QList<bool> Behouden; // of the two overlapping target enrolments
        int LaatsteCarriere;
        QStringList Expected;
    };
    // The source period 01/09/2024 to 30/06/2026 covers the first two target enrolments. With both
    // kept the count is 2 and the message appears; with either one dropped it does not. In the
    // last row type 6 gives the arts education message too, after the general one.
    const TCase cases[] = {
        {"two kept", {true, true}, 1, {meer}},
        {"the first dropped stops the count", {false, true}, 1, {}},
        {"the second dropped", {true, false}, 1, {}},
        {"the last counted in arts education", {true, true}, 6, {meer, dko}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        TZijde target, source;
        // All enrolments carry register number "1", which keeps the register number check silent.
        // The third one starts in 2027, after the source ends, so it must not be counted although
        // it is kept.
        target.Inschrijvingen << Inschrijving(1, 1, "1", 1, j24, e25, c.Behouden.at(0))
                              << Inschrijving(2, 1, "1", c.LaatsteCarriere, j25, e26, c.Behouden.at(1))
                              << Inschrijving(3, 1, "1", 1, QDate(2027, 9, 1), QDate(2028, 6, 30), true);
        source.Inschrijvingen << Inschrijving(4, 1, "1", 1, j24, e26, true);
        EXPECT_EQ(Meldingen(target, source), c.Expected);
    }
}

// A kept source career has two conditions here: no overlap with a kept target career in the same
// school, and a kept enrolment to belong to.
TEST(RemapllregelsTest, CareersMayNotOverlapAndNeedAKeptEnrolment)
{
    // The source career from 06/01/2025 to 30/06/2025 lies inside the target's from 01/09/2024 to
    // 30/06/2025, which gives the first message. Both enrolments are dropped, so the source career
    // has no kept enrolment, which gives the second. The target's own career hangs under a dropped
    // enrolment too, but gets no line in the expected list.
    TZijde target, source;
    target.Inschrijvingen << Inschrijving(1, 1, "1", 1, j24, e26, false);
    target.Loopbanen << Loopbaan(11, 1, 1, j24, e25, true);
    source.Inschrijvingen << Inschrijving(2, 1, "1", 1, j24, e25, false);
    source.Loopbanen << Loopbaan(21, 2, 1, QDate(2025, 1, 6), e25, true);
    EXPECT_EQ(Meldingen(target, source),
              QStringList({S("Er is een overlappende periode in de te behouden leerling loopbaan van 01/09/2024 - "
                             "30/06/2025 en te verwijderen leerling loopbaan 06/01/2025 - 30/06/2025 | Controleer de te "
                             "behouden loopbanen. Deze mogen niet overlappen in tijd binnen dezelfde instelling."),
                           S("Er werd geen te houden inschrijving gevonden in school 01 voor de periode 06/01/2025 - "
                             "30/06/2025")}));
    // The target's career dropped, its enrolment kept: nothing to correct.
    target.Loopbanen[0].Behouden = false;
    // The target's enrolment runs from 01/09/2024 to 30/06/2026 in the same school and covers the
    // source career, so that career may be kept although its own enrolment stays dropped.
    target.Inschrijvingen[0].Behouden = true;
    EXPECT_EQ(Meldingen(target, source), QStringList());
}

// The same rule for items that know a single date instead of a period: a kept one needs a kept
// enrolment in the school of its own enrolment.
TEST(RemapllregelsTest, ModuleAndVwoEnrolmentsNeedAKeptEnrolmentOfTheSchool)
{
    TZijde target, source;
    target.Inschrijvingen << Inschrijving(1, 1, "1", 3, j24, e26, false);
    source.Inschrijvingen << Inschrijving(2, 1, "1", 3, j24, e25, false);
    // The values are the item's ID, the ID of its enrolment, the date text for the message and
    // whether it is kept.
    source.Osp << TOnderdeel{31, 2, S("01/09/2024"), true};
    // Item 42 is dropped and so gives no message, although its enrolment is dropped as well. The
    // osp message comes before the vwo message.
    source.Vwo << TOnderdeel{41, 2, S("02/09/2024"), true} << TOnderdeel{42, 2, S("03/09/2024"), false};
    EXPECT_EQ(Meldingen(target, source),
              QStringList({S("Er werd geen te houden inschrijving gevonden in school 01 voor osp inschrijving op 01/09/2024"),
                           S("Er werd geen te houden inschrijving gevonden in school 01 voor vwo inschrijving op "
                             "02/09/2024")}));
    // A kept enrolment on the target's side is enough for the source's items, because both
    // enrolments are of school 1.
    target.Inschrijvingen[0].Behouden = true;
    EXPECT_EQ(Meldingen(target, source), QStringList());
}

TEST(RemapllregelsTest, DroppedAddressesStillUsedAreReportedSourceFirst)
{
    // Each side is compared with its own list of used addresses. The source drops 7 and 8 and uses
    // 8, so 8 is reported; the target drops and uses 3. Address 7 is dropped by the source but
    // used by the target, and is not reported.
    TZijde target, source;
    source.NietBehoudenAdressen << 7 << 8;
    source.GebruikteAdressen << 8;
    target.NietBehoudenAdressen << 3;
    target.GebruikteAdressen << 3 << 7;
    EXPECT_EQ(Meldingen(target, source),
              QStringList({S("Adres met id 8 mag niet verwijderd worden omdat het gebruikt wordt | Selecteer het adres "
                             "terug als te behouden."),
                           S("Adres met id 3 mag niet verwijderd worden omdat het gebruikt wordt | Selecteer het adres "
                             "terug als te behouden.")}));
}

// Covers the small rules behind the search page: when a search may start, when a national number
// counts as filled in, how a name becomes a pattern and when a registration blocks the removal.
TEST(RemapllregelsTest, SearchRules)
{
    struct TCase
    {
        const char* Naam;
        const char* Voornaam;
        QDate Datum;
        const char* ID;
        bool Expected;
    };
    // A birth date or a numeric ID is enough alone. Names need both fields: "Pe" with "L" passes,
    // "P" with "L" is too short, and "Peeters" without a first name is refused. The ID "1a" is
    // refused because it is not a number.
    const TCase cases[] = {
        {"", "", QDate(2014, 3, 12), "", true},
        {"P", "L", QDate(), "", false},
        {"Pe", "L", QDate(), "", true},
        {"Peeters", "", QDate(), "", false},
        {"", "", QDate(), "12", true},
        {"", "", QDate(), "1a", false},
        {"", "", QDate(), "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Naam << "/" << c.Voornaam << "/" << c.ID);
        EXPECT_EQ(ZoekenMogelijk(S(c.Naam), S(c.Voornaam), c.Datum, S(c.ID)), c.Expected);
    }
    // Digits that are not all zero count as given, whatever their length: "5" passes, while "0"
    // and "000" do not. "14.03.12" fails on its dots.
    EXPECT_TRUE(RijksregisternummerGegeven(S("14031200412")));
    EXPECT_TRUE(RijksregisternummerGegeven(S("5")));
    EXPECT_FALSE(RijksregisternummerGegeven(S("0")));
    EXPECT_FALSE(RijksregisternummerGegeven(S("000")));
    EXPECT_FALSE(RijksregisternummerGegeven(S("14.03.12")));
    // The name is put in lower case, loses its spaces and gets a wildcard on both sides. An empty
    // name becomes a single "%", so the field does not narrow the search.
    EXPECT_EQ(LikePatroon(S("Van den Broeck")), S("%vandenbroeck%"));
    EXPECT_EQ(LikePatroon(QString()), S("%"));
    EXPECT_TRUE(BlokkeertRegistratie(0, 1, 1, {1}));
    EXPECT_TRUE(BlokkeertRegistratie(1000, 0, 1, {1, 2}));
    // Each of these four rows changes one value of the first blocking row (0, 1, 1, {1}), and each
    // change lifts the block. In the last one the third value, 3, does not occur in the list.
    EXPECT_FALSE(BlokkeertRegistratie(0, 2, 1, {1}));
    EXPECT_FALSE(BlokkeertRegistratie(0, 6, 1, {1}));
    EXPECT_FALSE(BlokkeertRegistratie(1, 1, 1, {1}));
    EXPECT_FALSE(BlokkeertRegistratie(0, 1, 3, {1}));
}

// --- the wizard on the demo school

class RemapLeerlingTest : public TModuleTest
{
protected:
    RemapLeerlingTest() : TModuleTest("RemapLeerlingTest") {}

    // Puts a recording layer around the server's own job, so that the tests can check both the
    // data sent by the form and the real effect in the database.
    void SetUp() override
    {
        TModuleTest::SetUp();
        // The server's job as it is, with the data it received kept.
        const TServerJobHandler echt = FServer.Server().JobHandler(Remapleerlingjobs::JobRemapLeerling);
        // A copy, so the handler keeps everything except Execute as it was. Registering it under
        // the same job type puts it in the place of the first.
        TServerJobHandler handler = echt;
        // The original handler is captured by value, since the local variable is gone by the time
        // a job runs. The data and the ID are stored before the job executes, so a job that throws
        // leaves its data here too.
        handler.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            Ontvangen << data.toList();
            JobIDs << jobID;
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Remapleerlingjobs::JobRemapLeerling, std::move(handler));
        LoadModule("officialtables");
    }

    // Lotte Peeters entered twice more (tests/data/remapleerling.sql).
    void PrepareServer() override
    {
        // The file is read as SQL text and run one statement at a time. Lines that start with "--"
        // are taken out before the split, so a semicolon at the end of such a line cannot cut a
        // statement in two.
        QFile file(Testpaths::Path(Testpaths::DataDir, "/remapleerling.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList regels;
        for (const QString& regel : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (!regel.trimmed().startsWith(QLatin1String("--")))
                regels << regel;
        // Splits at a semicolon followed by the end of a line, so one in the middle of a line
        // stays in its statement. The last statement may have no line end after it and then keeps
        // its semicolon, which the remove below takes off.
        for (const QString& opdracht : regels.join(QLatin1Char('\n')).split(QRegularExpression(S(";\\s*\\n"))))
            if (!opdracht.trimmed().isEmpty())
                Exec(opdracht.trimmed().remove(QRegularExpression(S(";$"))));
    }

    // Opens the wizard as the menu does and expects page 1, which has index 0. It can return null,
    // so each test asserts the result itself: a check in this helper could not stop the test.
    TRemapLeerlingForm* Open()
    {
        auto* form = OpenFromMenu<TRemapLeerlingForm>();
        if (form)
            EXPECT_EQ(form->Pagina(), 0);
        return form;
    }

    // Writes every search field, the defaults included, so no value of an earlier search remains.
    // The button serves for both searching and clearing; the check on AZoeken makes sure that it
    // is the search that gets triggered. After a search with results a test must therefore clear
    // the frame before it calls this again.
    static void Zoek(TRemapLLSearchFrame* frame, const char* naam, const char* voornaam, QDate datum = QDate(),
                     const char* rijksregister = "", const char* id = "")
    {
        frame->ENaam->setText(S(naam));
        frame->EVoornaam->setText(S(voornaam));
        frame->EGeboortedatum->SetDate(datum);
        frame->ERijksregisternummer->setText(S(rijksregister));
        frame->ELeerlingID->setText(S(id));
        ASSERT_TRUE(frame->AZoeken->isEnabled());
        frame->BZoeken->defaultAction()->trigger();
    }

    // Reads the pupil IDs in the order of the result, which some tests depend on. A missing or
    // closed dataset gives an empty list. The loop moves the cursor to the end and with it the
    // chosen pupil, so a test that goes on with the wizard calls Kies afterwards.
    static QList<int> Gevonden(TRemapLLSearchFrame* frame)
    {
        QList<int> ids;
        TDataSet* d = frame->Resultaat();
        if (d == nullptr || !d->Active())
            return ids;
        for (d->First(); !d->Eof(); d->Next())
            ids << d->FieldByName(S("LL_ID"))->AsInteger();
        return ids;
    }

    // The record under the cursor is the chosen pupil, so moving the cursor is the same as
    // selecting a row in the grid.
    static void Kies(TRemapLLSearchFrame* frame, int llID)
    {
        ASSERT_TRUE(frame->Resultaat()->Locate(S("LL_ID"), llID));
    }

    // Through pages 1 and 2 with the two records chosen.
    void NaarSelecties(TRemapLeerlingForm* form, int target, int source)
    {
        Zoek(form->TargetFrame, "Peeters", "Lotte", QDate(2014, 3, 12));
        Kies(form->TargetFrame, target);
        Trigger(form, "AVolgende");
        ASSERT_EQ(form->Pagina(), 1);
        // Page 2 takes over the search values of page 1, so the search can be started without
        // filling in anything.
        form->SourceFrame->BZoeken->defaultAction()->trigger();
        Kies(form->SourceFrame, source);
        // The page is not checked after this step, because a registered source keeps the wizard on
        // page 2. Each test states which page it expects.
        Trigger(form, "AVolgende");
    }

    // Searches the tree depth first and returns the first node with this kind and ID, or null.
    // Both are needed, since the numbers repeat between kinds: enrolment 344001 and career 344001
    // stand in the same tree.
    static TTVNode* Node(QTreeWidget* tree, int kind, int id)
    {
        // A std::function captured by reference, so that the lambda can call itself. An item that
        // is not a TTVNode does not match, but its children are still searched.
        std::function<TTVNode*(QTreeWidgetItem*)> zoek = [&](QTreeWidgetItem* item) -> TTVNode* {
            auto* node = dynamic_cast<TTVNode*>(item);
            if (node && node->Item.NodeIndex == kind && node->Item.ID == id)
                return node;
            for (int i = 0; i < item->childCount(); ++i)
                if (TTVNode* found = zoek(item->child(i)))
                    return found;
            return nullptr;
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (TTVNode* found = zoek(tree->topLevelItem(i)))
                return found;
        return nullptr;
    }

    // The key works on the current item, so that is set first. sendEvent returns after the event
    // is handled, so the images can be checked straight away.
    static void Delete(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        tree->setCurrentItem(item);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(tree, &press);
    }

    // One entry per job run, at the same index in both lists. A preview and an execution each add
    // one.
    QList<QVariantList> Ontvangen;
    QList<int> JobIDs;
};

// Walks through the first two pages and follows when Next is enabled. The search of page 2 also
// finds the pupil chosen on page 1, so the form must refuse that row, or a record would be merged
// with itself.
TEST_F(RemapLeerlingTest, TheSamePupilAsTargetAndSourceKeepsNextDisabled)
{
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Enabled(form, "AVolgende"));
    EXPECT_FALSE(Enabled(form, "AVorige"));
    EXPECT_FALSE(Enabled(form, "AReset"));
    EXPECT_EQ(form->TargetFrame->Title->Caption(), S("Onderhoud leerlingen stap 1 - Selectie te behouden leerlingfiche"));
    Zoek(form->TargetFrame, "Peeters", "Lotte");
    EXPECT_EQ(Gevonden(form->TargetFrame), QList<int>({1, 344001, 344002}));
    // Once pupils are found the button changes to clearing and the fields are locked, so the
    // result keeps matching the values on the screen.
    EXPECT_EQ(form->TargetFrame->BZoeken->defaultAction()->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->TargetFrame->AZoeken->isEnabled());
    EXPECT_FALSE(form->TargetFrame->ENaam->isEnabled());
    EXPECT_TRUE(Enabled(form, "AReset"));
    Kies(form->TargetFrame, 1);
    Trigger(form, "AVolgende");
    ASSERT_EQ(form->Pagina(), 1);
    EXPECT_TRUE(Enabled(form, "AVorige"));
    // The search of page 2 starts from page 1's values.
    EXPECT_EQ(form->SourceFrame->ENaam->text(), S("Peeters"));
    EXPECT_EQ(form->SourceFrame->EVoornaam->text(), S("Lotte"));
    // The choice of page 1 is passed on to the source frame, which needs it to recognise the same
    // pupil and to put that pupil last.
    EXPECT_EQ(form->SourceFrame->FTargetLLSelected, 1);
    form->SourceFrame->BZoeken->defaultAction()->trigger();
    // The pupil to keep comes last.
    EXPECT_EQ(Gevonden(form->SourceFrame), QList<int>({344001, 344002, 1}));
    Kies(form->SourceFrame, 1);
    EXPECT_FALSE(Enabled(form, "AVolgende"));
    Kies(form->SourceFrame, 344001);
    EXPECT_TRUE(Enabled(form, "AVolgende"));
    // Back and clear: the search is open again.
    Trigger(form, "AVorige");
    EXPECT_EQ(form->Pagina(), 0);
    // The button still holds the clear action from the first search, so this empties the frame
    // instead of searching again.
    form->TargetFrame->BZoeken->defaultAction()->trigger();
    EXPECT_EQ(form->TargetFrame->ENaam->text(), QString());
    EXPECT_TRUE(form->TargetFrame->ENaam->isEnabled());
    EXPECT_EQ(form->TargetFrame->BZoeken->defaultAction(), form->TargetFrame->AZoeken);
    EXPECT_FALSE(Enabled(form, "AVolgende"));
}

// Each way of searching has its own dataset, so the tests can tell from Resultaat() which search
// was chosen.
TEST_F(RemapLeerlingTest, ThePupilIdSearchesAloneAndTheNationalNumberOnlyWhenNotZero)
{
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    TRemapLLTargetFrame* frame = form->TargetFrame;
    // The names and the date belong to another pupil than the ID. That 344002 is found shows that
    // the ID decides alone and the other fields are ignored.
    Zoek(frame, "Janssens", "Wout", QDate(2013, 11, 2), "", "344002");
    EXPECT_EQ(frame->Resultaat(), frame->CDSZoekID);
    EXPECT_EQ(Gevonden(frame), QList<int>({344002}));
    // On page 1 no pupil has been chosen yet, and the search gets -1 in the place of an ID.
    EXPECT_EQ(frame->CDSZoekID->ParamByName(S("TARGETLLID"))->AsInteger(), -1);
    frame->BZoeken->defaultAction()->trigger();

    // An invalid Expected means that the parameter must be null, not an empty text or "0".
    struct TCase
    {
        const char* Rijksregister;
        QDate Datum;
        QVariant Expected;
    };
    const TCase cases[] = {
        {"14031200412", QDate(), QVariant(S("14031200412"))},
        {"0", QDate(), QVariant()},
        {"14031200412", QDate(2014, 3, 12), QVariant(S("14031200412"))},
        {"0", QDate(2014, 3, 12), QVariant()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Rijksregister << " " << c.Datum.isValid());
        Zoek(frame, "Peeters", "Lotte", c.Datum, c.Rijksregister);
        // A birth date leads to the search with patterns, names without a date to the exact one.
        // The national number is handled alike in both: "0" is sent as null.
        TQumoClientDataSet* gebruikt = c.Datum.isValid() ? frame->CDSZoekLike : frame->CDSZoekExact;
        EXPECT_EQ(frame->Resultaat(), gebruikt);
        EXPECT_EQ(gebruikt->ParamByName(S("RijksRegNr"))->IsNull(), !c.Expected.isValid());
        if (c.Expected.isValid())
            EXPECT_EQ(gebruikt->ParamByName(S("RijksRegNr"))->AsString(), c.Expected.toString());
        EXPECT_EQ(gebruikt->ParamByName(S("TargetLLID"))->AsInteger(), -1);
        EXPECT_EQ(Gevonden(frame), QList<int>({1, 344001, 344002}));
        // Clears the frame for the next row, because Zoek requires the search action to be
        // enabled.
        frame->BZoeken->defaultAction()->trigger();
    }
    // The birth-date search with the sort forms between wildcards and the sound codes.
    Zoek(frame, "Peet", "", QDate(2014, 3, 12));
    // The pattern rule seen in the parameters: "Peet" becomes "%peet%" and the empty first name
    // "%".
    EXPECT_EQ(frame->CDSZoekLike->ParamByName(S("naam"))->AsString(), S("%peet%"));
    EXPECT_EQ(frame->CDSZoekLike->ParamByName(S("Voornaam"))->AsString(), S("%"));
    EXPECT_EQ(Gevonden(frame), QList<int>({1, 344001, 344002}));
    frame->BZoeken->defaultAction()->trigger();
    // Nothing found: the message, and the frame stays editable.
    Zoek(frame, "Niemand", "Nergens");
    EXPECT_EQ_TEXT(FDialogs.Last().Text, S("Er zijn geen leerlingen die aan uw selecties voldoen"));
    EXPECT_FALSE(frame->ResultatenOpen());
    EXPECT_TRUE(frame->ENaam->isEnabled());
    EXPECT_TRUE(frame->AZoeken->isEnabled());
}

// Next on page 2 is enabled for a registered pupil, but the step itself is refused with a message.
TEST_F(RemapLeerlingTest, ARegisteredSourceStaysOnPageTwo)
{
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    NaarSelecties(form, 1, 344002);
    EXPECT_EQ(form->Pagina(), 1);
    EXPECT_EQ_TEXT(FDialogs.Last().Text, S("Leerling is geregistreerd. Deze kan niet worden verwijderd."));
    // Done: the registration is made and accepted by the department.
    Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 6 WHERE ID_ID = 344001"));
    // The same two pupils are still chosen. The step passes now, so the status is read again on
    // each attempt and not remembered from the search. Row 344001 of DISCIMUSID belongs to pupil
    // 344002, as the numbers run per table.
    Trigger(form, "AVolgende");
    EXPECT_EQ(form->Pagina(), 2);
}

// Rows are added before the form opens, so that the trees contain a parent with several children
// and an item that merely informs.
TEST_F(RemapLeerlingTest, TheTreesShowBothRecordsAndDeleteFlipsWithTheChildren)
{
    // A second career and an absence on the source's enrolment, a career of
    // the target with a certificate.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT) VALUES (344002, 344001, '2025-01-06', '2025-06-30')"));
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_VAN, AF_TOT) VALUES (344001, 344001, '2025-02-03', "
           "'2025-02-03')"));
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    NaarSelecties(form, 1, 344001);
    ASSERT_EQ(form->Pagina(), 2);
    TRemapLLSelectionFrame* sel = form->SelectionFrame;
    EXPECT_EQ(sel->Title->Caption(), S("Onderhoud leerlingen stap 3 - Selecties"));
    // Next is one button whose action changes per page: on page 3 it starts the preview, on page 4
    // the execution.
    EXPECT_EQ(form->BNext->defaultAction(), form->APreview);
    EXPECT_TRUE(sel->LTarget->text().startsWith(S("Peeters Lotte -  ")));
    EXPECT_TRUE(sel->LSource->text().endsWith(S(" - ID 344001")));

    QTreeWidget* source = sel->TVSource;
    ASSERT_GE(source->topLevelItemCount(), 6);
    QStringList titels;
    for (int i = 0; i < source->topLevelItemCount(); ++i)
        titels << source->topLevelItem(i)->text(0);
    EXPECT_EQ(titels, QStringList({S("Inschrijvingen"), S("Adressen"), S("Facturatie"), S("Leerling volgsysteem"),
                                   S("CVO gegevens"), S("Leerling data")}));
    EXPECT_EQ(source->topLevelItem(0)->child(0)->text(0), S("Dagonderwijs"));
    TTVNode* enrolment = Node(source, nkInschrijving, 344001);
    ASSERT_NE(enrolment, nullptr);
    EXPECT_TRUE(enrolment->text(0).endsWith(S("(Stamboeknr: 3440011)"))) << enrolment->text(0).toStdString();
    TTVNode* career = Node(source, nkLoopbaan, 344001);
    ASSERT_NE(career, nullptr);
    ASSERT_EQ(career->childCount(), 1);
    EXPECT_TRUE(career->child(0)->text(0).endsWith(S(" : Oriënteringsattest A (Eerste graad)")))
        << career->child(0)->text(0).toStdString();
    // Absences are not listed one by one. A single node with ID 0 carries their number.
    EXPECT_NE(Node(source, nkAfwezigheid, 0), nullptr);
    EXPECT_EQ(Node(source, nkAfwezigheid, 0)->text(0), S("Aantal afwezigheidsrecords: 1"));
    // The source's official address starts as not kept, the target's as kept.
    EXPECT_EQ(Node(source, nkAdres, 344001)->Image(), ImgNietBehouden);
    EXPECT_EQ(Node(sel->TVTarget, nkAdres, 1)->Image(), ImgBehouden);

    // A target enrolment dropped takes its careers along; they stay dropped.
    TTVNode* targetEnrolment = Node(sel->TVTarget, nkInschrijving, 1);
    TTVNode* targetCareer = Node(sel->TVTarget, nkLoopbaan, 1);
    ASSERT_NE(targetCareer, nullptr);
    Delete(sel->TVTarget, targetEnrolment);
    EXPECT_EQ(targetEnrolment->Image(), ImgNietBehouden);
    EXPECT_EQ(targetCareer->Image(), ImgNietBehouden);
    // The career's enrolment is dropped, so in the target tree the key has no effect on it.
    // Flipping the enrolment back, as done next, is what restores the career.
    Delete(sel->TVTarget, targetCareer);
    EXPECT_EQ(targetCareer->Image(), ImgNietBehouden);
    Delete(sel->TVTarget, targetEnrolment);
    EXPECT_EQ(targetCareer->Image(), ImgBehouden);
    // A source career flips back on its own.
    Delete(source, enrolment);
    EXPECT_EQ(career->Image(), ImgNietBehouden);
    EXPECT_EQ(Node(source, nkLoopbaan, 344002)->Image(), ImgNietBehouden);
    // The certificate under the career keeps its information image although both items above it
    // were dropped. The image is read here straight from the item's data role.
    EXPECT_EQ(career->child(0)->data(0, Qt::UserRole + 1).toInt(), ImgInfo);
    // The enrolment above is still dropped, but in the source tree a career can be kept
    // separately, for instance to move it to an enrolment of the target.
    Delete(source, career);
    EXPECT_EQ(career->Image(), ImgBehouden);
    Delete(source, enrolment);
    EXPECT_EQ(Node(source, nkLoopbaan, 344002)->Image(), ImgBehouden);
    // Titles and information items do not react.
    Delete(source, source->topLevelItem(0));
    EXPECT_EQ(dynamic_cast<TTVNode*>(source->topLevelItem(0))->Image(), ImgTitel);
    Delete(source, career->child(0));
    EXPECT_EQ(dynamic_cast<TTVNode*>(career->child(0))->Image(), ImgInfo);
}

// Follows certificates to two places in the tree: under the curriculum they name, or directly
// under the enrolment when they name none.
TEST_F(RemapLeerlingTest, AnAdultEducationEnrolmentShowsItsModuleEnrolmentsAndCertificates)
{
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_CARRIERE) VALUES (344003, 344001, 1, '2025-09-01', '2026-06-30', 3)"));
    Exec(S("INSERT INTO OSPINSCHRIJVING (OI_ID, OI_INUIT_FK, OI_INSCHRIJVINGOP) VALUES (344001, 344003, "
           "'2025-09-01 00:00:00.000')"));
    Exec(S("INSERT INTO CURRICULUM (CU_ID, CU_OSPINSCHRIJVING_FK, CU_INUIT_FK, CU_VAN, CU_TOT) VALUES "
           "(344001, 344001, 344003, '2025-09-01', '2026-01-31')"));
    // Certificate 344001 points to curriculum 344001. Certificate 344002 has no curriculum, so it
    // must appear loose under the enrolment.
    Exec(S("INSERT INTO OSPGETUIGSCHRIFT (OG_ID, OG_INUIT_FK, OG_ATTEST_FK, OG_DATUM, OG_CURRICULUM_FK) VALUES "
           "(344001, 344003, 41701, '2026-01-31', 344001), (344002, 344003, 41702, '2026-02-02', NULL)"));
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    NaarSelecties(form, 1, 344001);
    ASSERT_EQ(form->Pagina(), 2);
    QTreeWidget* source = form->SelectionFrame->TVSource;
    // Two carriers, each its own group.
    QStringList groepen;
    for (int i = 0; i < source->topLevelItem(0)->childCount(); ++i)
        groepen << source->topLevelItem(0)->child(i)->text(0);
    EXPECT_EQ(groepen, QStringList({S("Dagonderwijs"), S("Volwassenenonderwijs")}));
    TTVNode* enrolment = Node(source, nkInschrijving, 344003);
    ASSERT_NE(enrolment, nullptr);
    // The loose certificate comes first, then the module enrolment with its curriculum and
    // certificate below it.
    ASSERT_EQ(enrolment->childCount(), 2);
    auto* los = dynamic_cast<TTVNode*>(enrolment->child(0));
    auto* module = dynamic_cast<TTVNode*>(enrolment->child(1));
    ASSERT_TRUE(los && module);
    EXPECT_EQ(los->Item.NodeIndex, nkOspGetuigschrift);
    EXPECT_EQ(los->Item.ID, 344002);
    EXPECT_TRUE(los->text(0).endsWith(S(" - Oriënteringsattest B"))) << los->text(0).toStdString();
    EXPECT_EQ(module->Item.NodeIndex, nkOspInschrijving);
    EXPECT_EQ(module->Image(), ImgBehouden);
    ASSERT_EQ(module->childCount(), 1);
    auto* curriculum = dynamic_cast<TTVNode*>(module->child(0));
    ASSERT_NE(curriculum, nullptr);
    EXPECT_EQ(curriculum->Item.NodeIndex, nkCurriculum);
    ASSERT_EQ(curriculum->childCount(), 1);
    EXPECT_EQ(dynamic_cast<TTVNode*>(curriculum->child(0))->Item.ID, 344001);
    // The module enrolment kept while its enrolment is dropped: the kept
    // enrolment of the school (the target's) must be kept.
    Delete(form->SelectionFrame->TVTarget, Node(form->SelectionFrame->TVTarget, nkInschrijving, 1));
    // This drops the module enrolment along with its parent, and the next key press brings back
    // the module alone. The other way round, the parent would drop the module again and there
    // would be no conflict to report.
    Delete(source, enrolment);
    Delete(source, module);
    EXPECT_FALSE(form->SelectionFrame->ControleOK());
    QStringList fouten;
    for (int i = 0; i < form->SelectionFrame->TVFouten->topLevelItemCount(); ++i)
        fouten << form->SelectionFrame->TVFouten->topLevelItem(i)->text(0);
    // Looks for exactly one message about an osp inschrijving and leaves room for other messages
    // in the list.
    EXPECT_TRUE(fouten.filter(S("voor osp inschrijving op")).size() == 1) << fouten.join(S("|")).toStdString();
}

// Goes from a refused choice to an accepted one, and pins the exact list of values that the job
// receives.
TEST_F(RemapLeerlingTest, PreviewChecksTheChoiceAndSendsTheIdListsTargetFirst)
{
    // The mother's address of the pupil to remove is his official address.
    Exec(S("UPDATE LEERLING SET LL_MOEDERADRES_FK = 344001 WHERE LL_ID = 344001"));
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    NaarSelecties(form, 1, 344001);
    ASSERT_EQ(form->Pagina(), 2);
    TRemapLLSelectionFrame* sel = form->SelectionFrame;
    // The choice has two errors: the enrolments of one school differ in register number, and the
    // address that starts as dropped is in use as the mother's address. The form stays on page 3
    // and no job is sent.
    Trigger(form, "APreview");
    EXPECT_EQ(form->Pagina(), 2);
    EXPECT_EQ_TEXT(FDialogs.Last().Text,
              S("Er zijn fouten gevonden in de selectie.\nGelieve deze te verbeteren alvorens verder te gaan."));
    EXPECT_TRUE(Ontvangen.isEmpty());
    EXPECT_FALSE(sel->PFouten->isHidden());
    ASSERT_EQ(sel->TVFouten->topLevelItemCount(), 2);
    EXPECT_TRUE(sel->TVFouten->topLevelItem(0)->text(0).startsWith(S("Er bestaan meerdere inschrijvingen in school")));
    EXPECT_EQ(sel->TVFouten->topLevelItem(1)->text(0),
              S("Adres met id 344001 mag niet verwijderd worden omdat het gebruikt wordt"));
    EXPECT_EQ(sel->TVFouten->topLevelItem(1)->child(0)->text(0), S("Selecteer het adres terug als te behouden."));
    // Delete on an error line changes nothing.
    Delete(sel->TVFouten, sel->TVFouten->topLevelItem(0));
    EXPECT_EQ(dynamic_cast<TTVNode*>(sel->TVFouten->topLevelItem(0))->Image(), ImgFout);

    // The source enrolment dropped (its career with it), the address kept.
    Delete(sel->TVSource, Node(sel->TVSource, nkInschrijving, 344001));
    // The address starts as not kept, so one key press turns it to kept. This solves the second
    // error, as dropping the enrolment just before solved the first.
    Delete(sel->TVSource, Node(sel->TVSource, nkAdres, 344001));
    Trigger(form, "APreview");
    ASSERT_EQ(form->Pagina(), 3);
    EXPECT_EQ(form->BNext->defaultAction(), form->AUitvoeren);
    ASSERT_EQ(Ontvangen.size(), 1);
    const QVariantList data = Ontvangen.first();
    ASSERT_EQ(data.size(), 9);
    EXPECT_EQ(data.at(0).toInt(), 1);
    EXPECT_EQ(data.at(1).toInt(), 344001);
    // In the ID lists a positive number is kept and a negative one is dropped. Address 344001 is
    // kept and gives "1,344001"; enrolment 344001 is dropped and gives "1,-344001" in the next
    // list.
    EXPECT_EQ(data.at(2).toString(), S("1,344001"));
    EXPECT_EQ(data.at(3).toString(), S("1,-344001"));
    // read from the last node to the first: the two lines of the target, then the source
    EXPECT_EQ(data.at(4).toString(), S("21,1,-344001"));
    EXPECT_EQ(data.at(5).toString(), QString());
    EXPECT_EQ(data.at(6).toString(), QString());
    // 0 asks for a preview. The execution sends the same kind of list with 1 in this place.
    EXPECT_EQ(data.at(7).toInt(), 0);
    EXPECT_EQ(data.at(8).toString(), S("534C494E3302AB12"));
    // The preview changed nothing and its log is on page 4.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING WHERE LL_ID = 344001")).toInt(), 1);
    // The preview writes in the present tense, "wordt verwijderd", while an execution logs "werd
    // verwijderd". The texts show which of the two ran.
    const QString log = form->SamenvattingFrame->MLog->toPlainText();
    EXPECT_TRUE(log.contains(S("Inschrijving 344001 wordt verwijderd met alle onderliggende gegevens."))) << log.toStdString();
    EXPECT_TRUE(log.contains(S("Adres 344001 wordt gekoppeld aan leerling 1."))) << log.toStdString();
    EXPECT_TRUE(log.contains(S("Leerling Peeters Lotte (ID 344001) wordt verwijderd."))) << log.toStdString();

    // Back from page 4 and a new preview: a new job.
    const int eerste = form->JobID();
    EXPECT_GT(eerste, 0);
    Trigger(form, "AVorige");
    EXPECT_EQ(form->Pagina(), 2);
    // Going back discards the preview: the ID returns to -1 and the job's row is deleted, so a log
    // of an outdated choice cannot be executed.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 299 AND J_JOBID = %1").arg(eerste)).toInt(), 0);
    EXPECT_TRUE(form->SamenvattingFrame->MLog->toPlainText().isEmpty());
    Trigger(form, "APreview");
    ASSERT_EQ(form->Pagina(), 3);
    EXPECT_NE(form->JobID(), eerste);
    // The ID that reached the server is the one the form holds, so the log on page 4 belongs to
    // this last preview.
    EXPECT_EQ(JobIDs.last(), form->JobID());
}

TEST_F(RemapLeerlingTest, APupilToKeepWithoutEidCardSendsZero)
{
    // Pupil 344002 is the source here and is registered; without this status page 2 would stop the
    // wizard.
    Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 6 WHERE ID_ID = 344001"));
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    NaarSelecties(form, 344001, 344002);
    ASSERT_EQ(form->Pagina(), 2);
    // Dropping the source's enrolment leaves a choice that passes the checks, which the preview
    // needs to reach page 4.
    Delete(form->SelectionFrame->TVSource, Node(form->SelectionFrame->TVSource, nkInschrijving, 344002));
    Trigger(form, "APreview");
    ASSERT_EQ(form->Pagina(), 3) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Ontvangen.last().at(3).toString(), S("344001,-344002"));
    EXPECT_EQ(Ontvangen.last().at(8).toString(), S("0"));
}

// Runs the whole wizard and then reads the tables, to see that the records moved and were not
// copied or lost.
TEST_F(RemapLeerlingTest, ExecutionLeavesOnePupilWithTheKeptRecords)
{
    // Both enrolments under one register number: the source's is kept.
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '3440011' WHERE IU_ID = 1"));
    TRemapLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    NaarSelecties(form, 1, 344001);
    ASSERT_EQ(form->Pagina(), 2);
    TRemapLLSelectionFrame* sel = form->SelectionFrame;
    // The source's address starts as dropped and is switched to kept, so that its move to pupil 1
    // can be checked below.
    Delete(sel->TVSource, Node(sel->TVSource, nkAdres, 344001));
    Trigger(form, "APreview");
    ASSERT_EQ(form->Pagina(), 3) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->SamenvattingFrame->Title->Caption(), S("Onderhoud leerlingen stap 4 - Overzicht uit te voeren acties"));
    Trigger(form, "AUitvoeren");
    EXPECT_EQ_TEXT(FDialogs.Last().Text, S("Samenvoegen leerlingen met succes uitgevoerd"));
    // The preview and the execution each sent the job once; the last element of the second list's
    // flags is now 1.
    ASSERT_EQ(Ontvangen.size(), 2);
    EXPECT_EQ(Ontvangen.last().at(7).toInt(), 1);
    // Reset: page 1, empty.
    EXPECT_EQ(form->Pagina(), 0);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(form->BNext->defaultAction(), form->AVolgende);
    EXPECT_FALSE(form->TargetFrame->ResultatenOpen());
    EXPECT_TRUE(form->SamenvattingFrame->MLog->toPlainText().isEmpty());

    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING WHERE LL_ID = 344001")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = 344001")).toInt(), 1);
    // The enrolment itself moved to pupil 1, so the career still points to enrolment 344001 and
    // the certificate to its career. What hangs below a kept enrolment needs no change of its own.
    EXPECT_EQ(Value(S("SELECT LB_INUIT_FK FROM LOOPBAAN WHERE LB_ID = 344001")).toInt(), 344001);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK = 344001")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT LA_LEERLING_FK FROM LEERLINGADRES WHERE LA_ID = 344001")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGEID WHERE LLE_LEERLING_FK = 1")).toInt(), 1);
    // The reset cleaned the job.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 299")).toInt(), 0);
}

// Calls the job directly, without the form, to test what the server removes by itself.
TEST_F(RemapLeerlingTest, ARemovedEnrolmentGoesWithWhatHangsUnderIt)
{
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_VAN, AF_TOT) VALUES (344001, 344001, '2025-02-03', "
           "'2025-02-03')"));
    const int jobID = Serverjobs::GetJobID(*FServer.Connection());
    // The three lists name the address, enrolment and career of the source as dropped, and 1 asks
    // for execution. The absence and the certificate occur in no list, so they must go together
    // with the records above them.
    Serverjobs::ExecuteJob(*FServer.Connection(), 299, jobID,
                                     QVariantList{1, 344001, S("-344001"), S("-344001"), S("-344001"), QString(),
                                                  QString(), 1, S("0")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING WHERE LL_ID = 344001")).toInt(), 0);
    // Each text is a table with its key column, completed to a count such as "INUIT WHERE IU_ID =
    // 344001". The table name is printed on failure, since the counts alone would not tell which
    // one it was.
    for (const char* tabel : {"INUIT WHERE IU_ID", "LOOPBAAN WHERE LB_ID", "GETUIGSCHRIFT WHERE GT_ID",
                              "AFWEZIGHEID WHERE AF_ID", "LEERLINGADRES WHERE LA_ID"})
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM %1 = 344001").arg(QLatin1String(tabel))).toInt(), 0) << tabel;
    const QString log = Value(S("SELECT J_MEMO FROM JOBDATA WHERE J_JOBTYPE = 299 AND J_JOBID = %1").arg(jobID)).toString();
    EXPECT_TRUE(log.contains(S("Inschrijving 344001 werd verwijderd met alle onderliggende gegevens."))) << log.toStdString();
}

// The server checks the lists itself and does not rely on the form to have filled them with the
// right records.
TEST_F(RemapLeerlingTest, TheJobRefusesIdsOfOtherPupils)
{
    const int jobID = Serverjobs::GetJobID(*FServer.Connection());
    // Enrolment 2 belongs to pupil 2, who is neither the target 1 nor the source 344001. The job
    // must throw although the list asks to keep that enrolment.
    EXPECT_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 299, jobID,
                                               QVariantList{1, 344001, QString(), S("2"), QString(), QString(),
                                                            QString(), 1, S("0")}),
                 EQumoError);
    // After the refusal nothing has changed: enrolment 2 is still with pupil 2 and the source
    // pupil still exists, although the job was started as an execution.
    EXPECT_EQ(Value(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = 2")).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING WHERE LL_ID = 344001")).toInt(), 1);
}

} // namespace
