// The classes of both decrees and the class groups on the demo school (the
// arts school 7702 with the demo classes BEELD-1 and DOMOV-1 of 2026, both
// in the class group ATELIERS): the decree of the work date, the checks
// before a class is saved, the points maxima, the flag matrices, the
// subjects of a class, lesson moments, free-field captions, the copy into
// the pupils' courses through job 228 and the prints.

#include "Dkoklasregels.h"
#include "Frmdkoklas.h"
#include "Frmdkoklassengroep.h"
#include "artscourses/Dkoklasjobs.h"
#include "pupils/Dkocommon.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The SQL texts below write these ids out as numbers, so both have to change together.
constexpr int cKunstacademie = 7702;
constexpr int cBeeld = 17601;
constexpr int cDomov = 17602;

// Runs an action and gives the message of the EQumoError it throws, or an empty text when it
// passes, so a table can list the expected message and leave it empty for accepted input. An
// exception of another type is not caught and fails the test.
QString Melding(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QString();
}

// Base of the screen tests here: the jobs on the test's server, the arts school as preferred
// institution and the module loaded. The helpers below open the class screen on a class, find
// controls by name and switch to the old decree.
class DkoklassenTest : public TModuleTest
{
protected:
    DkoklassenTest() : TModuleTest("DkoklassenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Dkoklasjobs::RegisterDkoklasJobs(FServer.Server());
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    // Delivers what the screens have posted for later, such as reopening a dataset or closing
    // themselves. Qt does not handle deferred deletions in processEvents when no event loop runs,
    // so these are sent separately. Handling one event can post the next, hence more than one
    // round.
    static void Verwerk()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The class screen of the new decree on a class of the demo.
    TDKOKlasNDForm* KlassenND(int klas)
    {
        // Gives null when the screen does not open, so callers assert on the result. Finding the
        // class is only expected, because an ASSERT cannot leave a function that returns a value.
        auto* form = OpenFromMenu<TDKOKlasNDForm>();
        if (form) {
            EXPECT_TRUE(form->CDSKlas()->LocateID(klas));
        }
        return form;
    }

    // Looks through the whole screen for a child with this object name that is also a T. A wrong
    // name or type is reported with the name, since the null by itself would not tell which
    // control was meant.
    template <class T>
    static T* Control(QWidget* form, const char* name)
    {
        auto* control = form->findChild<T*>(S(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // The demo's school year 2017 of the old decree is known from the
    // session's start.

    // A class of that year with one subject, on a work date in it.
    void OudDecreet()
    {
        // The flags 524288 are 1 << 19, the bit for a class already transferred; the flag test
        // below relies on it.
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_DKOFLAGS) "
               "VALUES (17611, 7702, 31601, 'PIA-OUD', 'Piano lagere graad', 524288)"));
        Exec(S("INSERT INTO KLASINGVAK (KIV_ID, KIV_KLAS_FK, KIV_INGVAK_FK) VALUES (17611, 17611, 7704)"));
        // January 2018 falls in school year 2017, the last of the old decree. A screen opened
        // after this line serves that decree, so the tests close their screens of the new decree
        // before they call this.
        Adminprefs::WerkDatum() = QDateTime(QDate(2018, 1, 15), QTime(8, 0));
    }

    // Holds the exported prints of one test and is removed together with the fixture.
    QTemporaryDir FPdfDir;
};

TEST(Dkoklasregels, TheChecksBeforeAClassOfTheNewDecreeIsSaved)
{
    const QString grenzen = S("Leeftijdsgrenzen moeten beide ingevuld of beide leeg.");
    const QString zes = S("Leeftijd van en tot moet minsten 6 jaar zijn.");
    const QString oip = S("Maximum aantal leerlingen via OIP mag niet hoger zijn dan max leerlingen.");
    // A null QVariant stands for an empty field. An empty maximum counts as 0, so one pupil
    // through OIP is already too many, while two empty fields pass. The limit itself is allowed:
    // 12 of 12 passes and 13 of 12 does not.
    const struct
    {
        QVariant Van, Tot, Max, Oip;
        QString Fout;
    } cases[] = {
        {6, QVariant(), 12, 0, grenzen},
        {QVariant(), 8, 12, 0, grenzen},
        {5, 12, 12, 0, zes},
        {12, 5, 12, 0, zes},
        {12, 8, 12, 0, QString()},
        {QVariant(), QVariant(), 12, 12, QString()},
        {QVariant(), QVariant(), 12, 13, oip},
        {QVariant(), QVariant(), QVariant(), 1, oip},
        {QVariant(), QVariant(), QVariant(), QVariant(), QString()},
        // The age limits are checked first.
        {6, QVariant(), 12, 13, grenzen},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Melding([&] { Dkoklasregels::ControleerKlasND(c.Van, c.Tot, c.Max, c.Oip); }), c.Fout)
            << c.Van.toString().toStdString() << "-" << c.Tot.toString().toStdString() << " "
            << c.Max.toString().toStdString() << "/" << c.Oip.toString().toStdString();
}

TEST(Dkoklasregels, PointsLessonMomentsDaysAndSubjects)
{
    // The points are capped, not refused: 301 and 450 both become 300, and what lies at or below
    // 300 stays as it is.
    for (const auto& [in, uit] : {std::pair{450, 300}, {301, 300}, {300, 300}, {0, 0}, {120, 120}})
        EXPECT_EQ(Dkoklasregels::Max300(in), uit) << in;
    // A lesson may end at the minute it starts; one minute earlier is refused.
    EXPECT_EQ(Melding([] { Dkoklasregels::ControleerLesmoment(QTime(18, 0), QTime(18, 0)); }), QString());
    EXPECT_EQ(Melding([] { Dkoklasregels::ControleerLesmoment(QTime(18, 0), QTime(17, 59)); }),
              S("<Datum tot> moet na <datum van> liggen."));
    EXPECT_EQ(Dkoklasregels::DagNaam(1), S("Maandag"));
    EXPECT_EQ(Dkoklasregels::DagNaam(7), S("Zondag"));
    // Days count from 1 to 7. A number just outside that range gives a question mark instead of an
    // error.
    EXPECT_EQ(Dkoklasregels::DagNaam(0), S("?"));
    EXPECT_EQ(Dkoklasregels::DagNaam(8), S("?"));
    // Without subjects a class can take one in each case listed. With one or more it may take
    // another only under the new decree and outside a class group; under the old decree the limit
    // is one, group or not.
    const struct
    {
        bool Nieuw, Groep;
        int Vakken;
        bool Mag;
    } vakken[] = {{true, false, 0, true}, {true, false, 3, true}, {true, true, 0, true}, {true, true, 1, false},
                  {false, false, 0, true}, {false, false, 1, false}, {false, true, 0, true}};
    for (const auto& v : vakken)
        EXPECT_EQ(Dkoklasregels::MagVakToevoegen(v.Nieuw, v.Groep, v.Vakken), v.Mag)
            << v.Nieuw << v.Groep << v.Vakken;
    // A date that is not filled in counts as valid; otherwise the new decree begins on 1 September
    // 2018, that day included.
    EXPECT_TRUE(Dkoklasregels::GeldigeParam(QDate()));
    EXPECT_TRUE(Dkoklasregels::GeldigeParam(QDate(2018, 9, 1)));
    EXPECT_FALSE(Dkoklasregels::GeldigeParam(QDate(2018, 8, 31)));
}

// The new matrix counts its years from 1, so a grade starting at bit 0 has its second year at bit
// 0 + 2 - 1 = 1. Both halves protect stored data: moving a bit would give the flags of saved
// classes another meaning.
TEST(Dkoklasregels, TheMatricesHoldTheBitsOfTheirGradesAndYears)
{
    // New decree: the same bits as the enrolment computes them.
    for (const Dkoklasregels::TMatrixRij& rij : Dkoklasregels::MatrixND())
        for (int jaar = 1; jaar <= rij.Jaren; ++jaar)
            EXPECT_EQ(1 << (rij.EersteBit + jaar - 1),
                      Dkocommon::DKONDGraadLeerjaarToKlasFlags(rij.Graadnummer, jaar, true))
                << rij.Graad.toStdString() << " " << jaar;
    // Old decree: every bit once, 19 ("Overgedragen") left out.
    int bits = 0;
    // Here the years count from 0. Each bit is checked against those already collected before it
    // is added, so two boxes sharing a bit are reported with their grade.
    for (const Dkoklasregels::TMatrixRij& rij : Dkoklasregels::MatrixOD())
        for (int jaar = 0; jaar < rij.Jaren; ++jaar) {
            const int bit = 1 << (rij.EersteBit + jaar);
            EXPECT_EQ(bits & bit, 0) << rij.Graad.toStdString();
            bits |= bit;
        }
    // The mask 0x7FFFFFFF covers bits 0 to 30. Taking bit 19 out leaves 30 bits that the matrix
    // has to fill without a gap; bit 31, the sign of the int, stays unused.
    EXPECT_EQ(bits, 0x7FFFFFFF & ~(1 << Dkoklasregels::BitOvergedragen));
}

TEST_F(DkoklassenTest, EachClassScreenServesTheDecreeOfTheWorkDate)
{
    const QString naarOud = S("Voor klassen tot en met schooljaar 2017 gebruik je het scherm klassen onder menu Oud decreet");
    const QString naarNieuw = S("Voor klassen vanaf schooljaar 2018 gebruik je het scherm klassen onder menu Nieuw decreet");
    // Both screens are opened on the last day of the old decree and on the first day of the new
    // one, so each has one date it accepts and one it refuses.
    const struct
    {
        QDate Werkdatum;
        bool Nieuw;
        QString Melding; // empty: the screen stays
    } cases[] = {{QDate(2018, 8, 31), true, naarOud},
                 {QDate(2018, 9, 1), true, QString()},
                 {QDate(2018, 8, 31), false, QString()},
                 {QDate(2018, 9, 1), false, naarNieuw}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString(Qt::ISODate).toStdString() + (c.Nieuw ? " nieuw" : " oud"));
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        FDialogs.Clear();
        // A screen that refuses the date goes away by itself, and the QPointer then turns null
        // instead of pointing at a deleted form.
        QPointer<TDKOKlasBaseForm> form;
        if (c.Nieuw)
            form = OpenFromMenu<TDKOKlasNDForm>();
        else
            form = OpenFromMenu<TDKOKlasForm>();
        // Even the refusing screen still exists at this point; it leaves only when the posted
        // events are handled below.
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(FDialogs.Texts(), c.Melding.isEmpty() ? QStringList() : QStringList{c.Melding});
        Verwerk();
        // The pointer alone is not enough: a closed form can still exist for a while without being
        // in the manager's list.
        const bool open = !form.isNull() && FormManager().OpenForms().contains(form.data());
        EXPECT_EQ(open, c.Melding.isEmpty());
        if (form)
            form->close();
        // The closed screen has to be gone before the next case opens one on another work date.
        Verwerk();
    }
    FDialogs.Clear();
}

TEST_F(DkoklassenTest, ASavedClassOfTheNewDecreePassesItsChecks)
{
    auto* form = KlassenND(cBeeld);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Klassen (nieuw decreet)"));
    EXPECT_EQ(Control<QLabel>(form, "LOverzicht")->text(),
              S("Overzicht klassen schooljaar %1").arg(Adminprefs::WerkJaarAsString()));
    // The same rules as in the test without a screen, now typed into the fields and saved. An
    // empty text clears the field, and an empty message means the class is stored.
    const struct
    {
        const char* Van;
        const char* Tot;
        const char* Max;
        const char* Oip;
        const char* Fout;
    } cases[] = {{"6", "", "12", "0", "Leeftijdsgrenzen moeten beide ingevuld of beide leeg."},
                 {"5", "12", "12", "0", "Leeftijd van en tot moet minsten 6 jaar zijn."},
                 {"", "", "12", "13", "Maximum aantal leerlingen via OIP mag niet hoger zijn dan max leerlingen."},
                 {"", "", "12", "12", ""},
                 {"12", "8", "14", "13", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Van) + "-" + c.Tot + " " + c.Max + "/" + c.Oip);
        FDialogs.Clear();
        // The screen stays open over the cases, so each one edits the record as the last accepted
        // case left it.
        ASSERT_TRUE(form->EditRecord());
        Typing::Type(Control<QLineEdit>(form, "EDLeeftijdVan"), S(c.Van));
        Typing::Type(Control<QLineEdit>(form, "EDLeeftijdTot"), S(c.Tot));
        Typing::Type(Control<QLineEdit>(form, "EDMaxLeerlingen"), S(c.Max));
        Typing::Type(Control<QLineEdit>(form, "EDMaxLeerlingenOIP"), S(c.Oip));
        const bool bewaard = form->PostRecord();
        EXPECT_EQ(bewaard, QByteArray(c.Fout).isEmpty());
        // A refused save leaves the class in edit with the typed values. It is cancelled here, or
        // the next case would not start from the stored record.
        if (!bewaard) {
            EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
            EXPECT_EQ(form->CDSKlas()->State(), dsEdit);
            form->CancelRecord();
        }
    }
    // What remains is the last accepted case; the three refused ones have left no trace.
    EXPECT_EQ(Rows(S("SELECT KL_LEEFTIJDVAN, KL_LEEFTIJDTOT, KL_MAXLEERLINGEN, KL_MAXLEERLINGENOIP FROM KLAS WHERE "
                     "KL_ID = 17601")),
              QStringList{S("12|8|14|13")});

    // A maximum of points above 300 is stored as 300.
    ASSERT_TRUE(form->EditRecord());
    Typing::Type(Control<QLineEdit>(form, "EDPuntenMax"), S("450"));
    Typing::Type(Control<QLineEdit>(form, "EDJuryMax"), S("299"));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Rows(S("SELECT KL_PUNTENMAX, KL_JURYMAX FROM KLAS WHERE KL_ID = 17601")), QStringList{S("300|299")});

    // A new class belongs to the institution and year, on the tab "Fiche".
    form->PCKlas()->setCurrentIndex(1);
    ASSERT_EQ(form->PCKlas()->currentIndex(), 1);
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(form->PCKlas()->currentIndex(), 0);
    Typing::Type(Control<QLineEdit>(form, "EDCode"), S("NIEUW"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // Only the code was typed. Institution and year come from the screen, and the flags are stored
    // as 0; a null would show as an empty column.
    EXPECT_EQ(Rows(S("SELECT KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_FLAGS, KL_DKOFLAGS, KL_DKOFLAGSND FROM KLAS "
                     "WHERE KL_CODE = 'NIEUW'")),
              QStringList{S("7702|2|0|0|0")});
}

TEST_F(DkoklassenTest, TheFlagBoxesSetTheirBitsInBothMatrices)
{
    auto* nd = KlassenND(cBeeld);
    ASSERT_NE(nd, nullptr);
    nd->PCKlas()->setCurrentIndex(1);
    EXPECT_EQ(nd->PCKlas()->tabText(1), S("Beperken tot"));
    ASSERT_TRUE(nd->EditRecord());
    // Demo: first grade, years 1 and 2 (bits 0 and 1).
    Control<QCheckBox>(nd, "CBGraad1Jaar2")->click(); // off: bit 1
    Control<QCheckBox>(nd, "CBGraad3Jaar7")->click(); // bit 12
    Control<QCheckBox>(nd, "CBGraad5Jaar3")->click(); // grade 0, year 3: bit 25
    ASSERT_TRUE(nd->PostRecord());
    // Bits 0 and 1 were set. Bit 1 goes and bits 12 and 25 come, which makes 1 + 4096 + 33554432 =
    // 33558529.
    EXPECT_EQ(Value(S("SELECT KL_DKOFLAGSND FROM KLAS WHERE KL_ID = 17601")).toInt(), 1 | (1 << 12) | (1 << 25));
    // A class of a class group is read again after its flags changed, and
    // the list stays on it.
    int geopend = 0;
    // Counts how often the class dataset is opened from here on. The capture takes the handler
    // already present before the new one replaces it, and passes each call on, so the screen keeps
    // working as before.
    nd->CDSKlas()->BeforeOpen = [&geopend, vorige = nd->CDSKlas()->BeforeOpen](TDataSet& dataSet) {
        ++geopend;
        if (vorige)
            vorige(dataSet);
    };
    // The reopening is posted when the class is saved and runs only here, so the counter goes up
    // now and not during the save.
    Verwerk();
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(nd->CDSKlas()->FieldByName(S("KL_ID"))->AsInteger(), cBeeld);
    Verwerk();
    // The screen of the new decree is closed and cleared away before the work date moves to the
    // old one.
    nd->close();
    Verwerk();

    OudDecreet();
    auto* oud = OpenFromMenu<TDKOKlasForm>();
    ASSERT_NE(oud, nullptr);
    ASSERT_TRUE(oud->CDSKlas()->LocateID(17611));
    EXPECT_EQ(oud->PCKlas()->tabText(1), S("Graad/Leerjaren"));
    // The box is ticked because the inserted class has bit 19. It is disabled, so the user can see
    // the transfer but not change it.
    auto* overgedragen = Control<QCheckBox>(oud, "CBOvergedragen");
    EXPECT_TRUE(overgedragen->isChecked());
    EXPECT_FALSE(overgedragen->isEnabled());
    ASSERT_TRUE(oud->EditRecord());
    Control<QCheckBox>(oud, "CBGraad3Jaar2")->click(); // "Hogere graad" year 2: bit 13
    Control<QCheckBox>(oud, "CBGraad7Jaar5")->click(); // "Hogere graad 5" year 5: bit 30
    ASSERT_TRUE(oud->PostRecord());
    // Saving the two new boxes must keep bit 19, which has no box the user can click. Bit 30 is
    // the highest one that fits a positive int.
    EXPECT_EQ(Value(S("SELECT KL_DKOFLAGS FROM KLAS WHERE KL_ID = 17611")).toInt(),
              (1 << 19) | (1 << 13) | (1 << 30));
}

TEST_F(DkoklassenTest, AClassInAClassGroupOrOfTheOldDecreeHasOneSubject)
{
    auto* form = KlassenND(cBeeld);
    ASSERT_NE(form, nullptr);
    form->PCKlas()->setCurrentIndex(2);
    ASSERT_EQ(form->PCKlas()->currentIndex(), 2);
    auto* groep = Control<QWidget>(form, "PKlassengroep");
    // Asks for the panel's own hidden state; isVisible would also depend on the windows around it
    // being shown.
    EXPECT_FALSE(groep->isHidden());
    ASSERT_TRUE(form->CDSIngVak()->Locate(S("IV_CODE"), S("DANST")));
    EXPECT_FALSE(Enabled(form, "AVakToevoegen"));
    // Called directly, past the disabled action, to show that the method keeps to the limit
    // itself. The count stays 1.
    form->VakToevoegen();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASINGVAK WHERE KIV_KLAS_FK = 17601")).toInt(), 1);

    // Out of its group it takes a second subject, and the group field goes.
    form->PCKlas()->setCurrentIndex(0);
    ASSERT_TRUE(form->EditRecord());
    // Choosing -1 empties the lookup, and the checks below show that this is stored as a null and
    // not as -1.
    Control<TQumoLookupEdit>(form, "LUKlassengroep")->SetLookupID(-1);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_TRUE(Value(S("SELECT KL_DKOKLASSENGROEP_FK FROM KLAS WHERE KL_ID = 17601")).isNull());
    EXPECT_TRUE(form->CDSKlas()->FieldByName(S("KL_DKOKLASSENGROEP_FK"))->IsNull());
    form->PCKlas()->setCurrentIndex(2);
    ASSERT_TRUE(form->CDSIngVak()->Locate(S("IV_CODE"), S("DANST")));
    Trigger(form, "AVakToevoegen");
    EXPECT_EQ(Rows(S("SELECT IV_CODE FROM KLASINGVAK JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK WHERE KIV_KLAS_FK = "
                     "17601 ORDER BY IV_CODE")),
              (QStringList{S("BEELD"), S("DANST")}));
    // The class row keeps its own number of subjects, which has to follow the addition because the
    // limit depends on it.
    EXPECT_EQ(form->CDSKlas()->FieldByName(S("AANTALVAKKEN"))->AsInteger(), 2);
    EXPECT_TRUE(groep->isHidden());
    // The candidates of the new decree: active subjects valid in the year.
    EXPECT_FALSE(form->CDSIngVak()->Locate(S("IV_CODE"), S("ALGMUZ")));
    // Neither BEELD nor DOMOV has "atel" in its code, so the search looks further than the code
    // alone.
    Typing::Type(form->EZoekVak(), S("atel"));
    QStringList codes;
    for (form->CDSIngVak()->First(); !form->CDSIngVak()->Eof(); form->CDSIngVak()->Next())
        codes << form->CDSIngVak()->FieldByName(S("IV_CODE"))->AsString();
    EXPECT_EQ(codes, (QStringList{S("BEELD"), S("DOMOV")}));
    Verwerk();
    form->close();
    Verwerk();

    OudDecreet();
    auto* oud = OpenFromMenu<TDKOKlasForm>();
    ASSERT_NE(oud, nullptr);
    ASSERT_TRUE(oud->CDSKlas()->LocateID(17611));
    oud->PCKlas()->setCurrentIndex(2);
    ASSERT_TRUE(oud->CDSIngVak()->Locate(S("IV_CODE"), S("PIANO")));
    // The class already has subject 7704, so PIANO, which is 7701, cannot be added beside it.
    EXPECT_FALSE(Enabled(oud, "AVakToevoegen"));
    oud->VakToevoegen();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASINGVAK WHERE KIV_KLAS_FK = 17611")).toInt(), 1);
    // Once its only subject is removed the class has room again. Finding 7701 afterwards shows
    // that the old subject was replaced and did not come back.
    Trigger(oud, "AVakVerwijderen");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASINGVAK WHERE KIV_KLAS_FK = 17611")).toInt(), 0);
    ASSERT_TRUE(oud->CDSIngVak()->Locate(S("IV_CODE"), S("PIANO")));
    Trigger(oud, "AVakToevoegen");
    EXPECT_EQ(Value(S("SELECT KIV_INGVAK_FK FROM KLASINGVAK WHERE KIV_KLAS_FK = 17611")).toInt(), 7701);
    // The two direct calls above did nothing without telling the user, as no message was shown in
    // the whole test.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DkoklassenTest, LessonMomentsEndNotBeforeTheyStart)
{
    auto* form = KlassenND(cDomov);
    ASSERT_NE(form, nullptr);
    // No tab change while the class is edited.
    ASSERT_TRUE(form->EditRecord());
    // The change of tab is undone while the class is in edit; after cancelling, the same call
    // succeeds.
    form->PCKlas()->setCurrentIndex(3);
    EXPECT_EQ(form->PCKlas()->currentIndex(), 0);
    form->CancelRecord();
    form->PCKlas()->setCurrentIndex(3);
    ASSERT_EQ(form->PCKlas()->currentIndex(), 3);
    ASSERT_TRUE(form->CDSLesmomenten()->Active());
    EXPECT_EQ(form->CDSLesmomenten()->RecordCount(), 1);
    EXPECT_EQ(form->CDSLesmomenten()->FieldByName(S("DKM_DAGNAAM"))->AsString(), S("Woensdag"));
    EXPECT_EQ(form->CDSLesmomenten()->FieldByName(S("DKM_VAN"))->DisplayText(), S("15:20"));

    // The first case is one minute short and the second ends when it starts, the earliest end that
    // is accepted.
    const struct
    {
        const char* Van;
        const char* Tot;
        const char* Fout;
    } cases[] = {{"18:00", "17:59", "<Datum tot> moet na <datum van> liggen."}, {"18:00", "18:00", ""}};
    for (const auto& c : cases) {
        FDialogs.Clear();
        Trigger(form, "ALesmomentNieuw");
        auto* dag = Control<QComboBox>(form, "CBDag");
        dag->setCurrentIndex(4);
        // Setting the index in code does not send activated, which Qt keeps for a choice by the
        // user, so it is sent by hand. Index 4 is the fifth entry, Friday, stored below as day 5.
        emit dag->activated(4);
        Typing::Type(Control<QLineEdit>(form, "EDVan"), S(c.Van));
        Typing::Type(Control<QLineEdit>(form, "EDTot"), S(c.Tot));
        Trigger(form, "ALesmomentBewaren");
        if (QByteArray(c.Fout).isEmpty()) {
            EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
        } else {
            EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
            // The refused moment is still being edited and is dropped, so the next case begins
            // with a new one.
            form->CDSLesmomenten()->Cancel();
        }
    }
    // The times are stored as text with a date in front. That date takes ten characters and a
    // separator the eleventh, so five characters from position 12 give the hour and minute. Day 3
    // is the moment of the demo and day 5 the one just accepted.
    EXPECT_EQ(Rows(S("SELECT DKM_DAG, SUBSTR(DKM_VAN, 12, 5), SUBSTR(DKM_TOT, 12, 5) FROM DKOKLASMOMENT WHERE "
                     "DKM_KLAS_FK = 17602 ORDER BY DKM_DAG")),
              (QStringList{S("3|15:20|17:00"), S("5|18:00|18:00")}));

    // The print of the class's lesson moments.
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = FPdfDir.filePath(S("lesmomenten.pdf"));
    form->ReportExport(S("Lesmomenten klas"), S("PDF"), pdf, false);
    for (const char* p : {"IS_ID=7702", "SJ_ID=2", "KL_ID=17602"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    // Wednesday comes from the demo and Friday was added above, so the print has read the saved
    // moments.
    for (const char* t : {"Lesmomenten klas", "DOMOV-1", "Woensdag", "Vrijdag"})
        EXPECT_TRUE(tekst.contains(S(t))) << t << "\n" << tekst.toStdString();
}

TEST_F(DkoklassenTest, TheFreeFieldsTakeTheirCaptionsFromTheInstitution)
{
    auto* form = KlassenND(cBeeld);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Control<QLabel>(form, "VELD1")->text(), S("Instrumentkast"));
    // Where the institution gives no caption, the label keeps its general text.
    EXPECT_EQ(Control<QLabel>(form, "VELD2")->text(), S("Vrij veld 2"));
    EXPECT_EQ(Control<QLabel>(form, "DAT1")->text(), S("Toonmoment"));
    EXPECT_EQ(Control<QLabel>(form, "PARM1")->text(), S("Niveau"));
    EXPECT_EQ(Control<TQumoLookupEdit>(form, "LUVrijParam1")->GetLookupID(), 17604);
    EXPECT_EQ(Control<QLineEdit>(form, "EDVrijVeld1")->text(), S("Kast 3"));
    // The teacher as the class shows him.
    EXPECT_EQ(form->CDSKlas()->FieldByName(S("KL_TITULARIS"))->AsString(), S("SMA Martens Sofie"));
    Verwerk();
    // The captions are read when a screen opens, so this one is closed and a new one opened after
    // the setting has been added.
    form->close();
    Verwerk();

    // The code has a space at its end and names a label the screen does not have. The message
    // shows it trimmed.
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) VALUES "
           "(17699, 7702, 'KLVVC', 'VELD9 ', 'Bestaat niet')"));
    FDialogs.Clear();
    Qumodlg::RunAction([] { Mgrdock::NewQumoFormWithBrowser(nullptr, TDKOKlasNDForm::StaticClassName()); });
    // One message among possibly more is looked for, since opening the screen may show others.
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon label \"VELD9\" niet vinden.")))
        << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
}

TEST_F(DkoklassenTest, TheCopyDialogsBits)
{
    // The dialog is filled and read without being run, so only its boxes and their bits are
    // tested.
    TKlasToVakForm dialoog;
    dialoog.setlabels(S("SMA Martens Sofie"), S("Beeldatelier"), S("100"), S("90"), S("W"), S("2"), S("Kunstlaan"));
    EXPECT_EQ(dialoog.Box(128)->text(), S("&Evaluatiefiches verhangen voor vak ''Beeldatelier''"));
    // The evaluation sheets follow the teacher: their box, 128, can be used only when box 1 is
    // ticked.
    EXPECT_FALSE(dialoog.Box(128)->isEnabled());
    EXPECT_EQ(dialoog.getOptions(), 0);
    const struct
    {
        int Bit;
        const char* Caption;
    } boxes[] = {{2, "V&ak"},         {4, "Max. &leraar"}, {8, "Max. jur&y"}, {16, "&Frequentie"},
                 {32, "Le&stijden"}, {64, "Vestigings&plaats"}};
    // Collects the bits ticked so far, so after each box the options must equal the sum: 2, 6, 14,
    // 30, 62 and finally 126.
    int alle = 0;
    for (const auto& b : boxes) {
        EXPECT_EQ(dialoog.Box(b.Bit)->text(), S(b.Caption));
        dialoog.Box(b.Bit)->setChecked(true);
        alle |= b.Bit;
        EXPECT_EQ(dialoog.getOptions(), alle);
    }
    // The teacher enables the sheets and disables the others, which keep
    // their state in the bits.
    dialoog.Box(1)->setChecked(true);
    EXPECT_TRUE(dialoog.Box(128)->isEnabled());
    for (const auto& b : boxes)
        EXPECT_FALSE(dialoog.Box(b.Bit)->isEnabled()) << b.Bit;
    dialoog.Box(128)->setChecked(true);
    // 126 for the six boxes, 1 for the teacher and 128 for the sheets; the six count although they
    // are disabled now.
    EXPECT_EQ(dialoog.getOptions(), 255);
    dialoog.Box(1)->setChecked(false);
    EXPECT_FALSE(dialoog.Box(128)->isEnabled());
    // Only the 1 disappears. The box of the sheets is disabled but still ticked, so its 128
    // remains in the options.
    EXPECT_EQ(dialoog.getOptions(), 254);
}

TEST_F(DkoklassenTest, TheCopyIntoThePupilsCoursesSendsTheCurrentClassOnly)
{
    // Ella's piano course in BEELD-1 (now taught piano by Pieter Coppens)
    // beside the demo's Mathis's workshop, Warre's dance course in DOMOV-1.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 17601 WHERE DKB_ID = 14001"));
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 17602 WHERE DKB_ID = 14002"));
    Exec(S("UPDATE KLASINGVAK SET KIV_INGVAK_FK = 7701 WHERE KIV_ID = 17601"));
    // The maxima 80 and 60 differ from the 20 and 10 of Ella's course, so a maximum copied without
    // being asked for would show.
    Exec(S("UPDATE KLAS SET KL_TITULARIS_FK = 4, KL_PUNTENMAX = 80, KL_JURYMAX = 60 WHERE KL_ID = 17601"));
    QList<QVariantList> ontvangen;
    // The real handler is kept and wrapped in a recording one under the same job number. The
    // wrapper notes the data and then runs the original, so both the message to the server and its
    // effect in the database can be checked.
    TServerJobHandler echt = FServer.Server().JobHandler(Dkoklasjobs::JobDKOLeerlingVakken);
    TServerJobHandler opname = echt;
    opname.Execute = [&ontvangen, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
        ontvangen << data.toList();
        return echt.Execute(session, jobID, data);
    };
    FServer.Server().RegisterJobHandler(Dkoklasjobs::JobDKOLeerlingVakken, opname);

    auto* form = KlassenND(cBeeld);
    ASSERT_NE(form, nullptr);
    // Starts as true, so the expectation below also fails when the dialog never opened.
    bool fichesBijStart = true;
    // The answer has to be ready before the action is triggered, because the action waits for the
    // dialog to close.
    Modaldialogs::OnModal<TKlasToVakForm>([&fichesBijStart](TKlasToVakForm& dialoog) {
        // Read before box 1 is ticked, since that tick enables the sheets.
        fichesBijStart = dialoog.Box(128)->isEnabled();
        dialoog.Box(1)->setChecked(true);
        dialoog.Box(128)->setChecked(true);
        dialoog.accept();
    });
    Trigger(form, "AKlasToCursus");
    EXPECT_FALSE(fichesBijStart);
    // The screen stays open and only moves to another class; the second job must not carry pupils
    // of the first.
    ASSERT_TRUE(form->CDSKlas()->LocateID(cDomov));
    Modaldialogs::OnModal<TKlasToVakForm>([](TKlasToVakForm& dialoog) {
        for (int bit : {4, 8, 32, 64})
            dialoog.Box(bit)->setChecked(true);
        dialoog.accept();
    });
    Trigger(form, "AKlasToCursus");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    ASSERT_EQ(ontvangen.size(), 2);
    // The options are the ticked boxes added up: 1 + 128 = 129 for teacher and sheets, and 4 + 8 +
    // 32 + 64 = 108 for both maxima, lesson periods and location. The ids are compared in the
    // order in which they are sent.
    const struct
    {
        int Klas;
        const char* Ids;
        int Opties;
    } verwacht[] = {{cBeeld, "28702,14001", 129}, {cDomov, "14002", 108}};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(ontvangen.at(i).size(), 5);
        EXPECT_EQ(ontvangen.at(i).at(0).toInt(), verwacht[i].Klas);
        EXPECT_EQ(ontvangen.at(i).at(1).toString(), S(verwacht[i].Ids));
        EXPECT_EQ(ontvangen.at(i).at(2).toInt(), verwacht[i].Opties);
        // In this place the redistribution of pupils sends its source class; a copy from the class
        // screen has none and sends -1.
        EXPECT_EQ(ontvangen.at(i).at(3).toInt(), -1);
        EXPECT_TRUE(ontvangen.at(i).at(4).toString().isEmpty());
    }
    // Ella's piano course and sheet go to Pieter Coppens, the course keeping
    // its own maxima, as does Mathis's workshop; Warre's dance course takes
    // the maxima, lesson periods and location of DOMOV-1.
    EXPECT_EQ(Rows(S("SELECT DKB_ID, DKB_LEERKRACHT_FK, DKB_MAXLERAAR, DKB_MAXJURY, DKB_LESTIJDEN, "
                     "DKB_VESTIGINGSPLAATS_FK FROM DKOLOOPBAAN WHERE DKB_ID IN (14001, 14002, 28702) ORDER BY DKB_ID")),
              (QStringList{S("14001|4|20|10||7702"), S("14002|4|100|100|2|7702"), S("28702|4||||7702")}));
    // Sheet 30301 moves to teacher 4, while 30303 stays with teacher 5, so the job does not take
    // over sheets at large.
    EXPECT_EQ(Value(S("SELECT DEF_LEERKRACHT_FK FROM DKOEVALUATIEFICHE WHERE DEF_ID = 30301")).toInt(), 4);
    EXPECT_EQ(Value(S("SELECT DEF_LEERKRACHT_FK FROM DKOEVALUATIEFICHE WHERE DEF_ID = 30303")).toInt(), 5);
}

TEST_F(DkoklassenTest, TheClassOverviewPrintsTheYearsClasses)
{
    auto* form = KlassenND(cBeeld);
    ASSERT_NE(form, nullptr);
    QStringList params;
    // The parameters are caught as the report asks for them, to show that the print is limited to
    // this institution and school year.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = FPdfDir.filePath(S("klassen.pdf"));
    form->ReportExport(S("Overzicht klassen"), S("PDF"), pdf, false);
    for (const char* p : {"IS_ID=7702", "SJ_ID=2"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    // The subject, the teacher and the class group have to be in the text as well, not just the
    // codes of the classes.
    for (const char* t : {"Overzicht klassen", "BEELD-1", "DOMOV-1", "Beeldatelier", "Martens", "ATELIERS"})
        EXPECT_TRUE(tekst.contains(S(t))) << t << "\n" << tekst.toStdString();
}

TEST_F(DkoklassenTest, ClassGroupsOfTheWorkYearWithTheirClasses)
{
    auto* form = OpenFromMenu<TDKOKlassenGroepForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Klassengroep"));
    // The demo's ateliers and the piano and recitation classes of Wednesday.
    ASSERT_EQ(form->CDSKlassenGroep()->RecordCount(), 2);
    EXPECT_EQ(form->CDSKlassenGroep()->FieldByName(S("DKLG_CODE"))->AsString(), S("ATELIERS"));
    QStringList klassen;
    // The second dataset holds the classes of the group the first one stands on, here ATELIERS,
    // each with its subject.
    for (form->CDSKlassenInGroep()->First(); !form->CDSKlassenInGroep()->Eof(); form->CDSKlassenInGroep()->Next())
        klassen << form->CDSKlassenInGroep()->FieldByName(S("KL_CODE"))->AsString() + S("|")
                       + form->CDSKlassenInGroep()->FieldByName(S("IV_CODE"))->AsString();
    EXPECT_EQ(klassen, (QStringList{S("BEELD-1|BEELD"), S("DOMOV-1|DOMOV")}));

    ASSERT_TRUE(form->InsertRecord());
    Typing::Type(Control<QLineEdit>(form, "EDCode"), S("KOOR"));
    Typing::Type(Control<QLineEdit>(form, "EDOmschrijving"), S("Koren"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // Only a code and a description were typed; the institution and the school year are filled in
    // by the screen.
    EXPECT_EQ(Rows(S("SELECT DKLG_INSTELLING_FK, DKLG_SCHOOLJAAR_FK, DKLG_OMSCHRIJVING FROM DKOKLASSENGROEP WHERE "
                     "DKLG_CODE = 'KOOR'")),
              QStringList{S("7702|2|Koren")});

    // Without an institution in its master the screen has nothing to show.
    TQumoClientDataSet master;
    master.FieldDefs().Add(S("KL_ID"), TFieldType::ftInteger, 0);
    master.CreateDataSet();
    TDataSource bron(&master);
    FDialogs.Clear();
    // The screen may already be gone after its message, and the QPointer tells whether there is
    // still something to delete.
    QPointer<TQumoForm> zonder;
    Qumodlg::RunAction([&] { zonder = Mgrdock::NewQumoForm(nullptr, TDKOKlassenGroepForm::StaticClassName(), &bron); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Instelling niet gevonden")});
    if (zonder)
        delete zonder.data();
    FDialogs.Clear();
}

} // namespace
