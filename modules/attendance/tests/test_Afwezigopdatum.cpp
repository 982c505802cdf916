// The pupils absent on a date: the screen of "Afwezigheden op datum" on the
// demo school, its filters by code and part of the day, and its print.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Joins a list into one line, so a failed comparison prints both sides readably. The order of the
// items counts.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

// Finds a widget by type and object name at any depth; a base class as type also finds the derived
// widgets. EXPECT reports a missing name but does not stop, so the caller then gets null.
template <class T>
T* C(QWidget* form, const char* name)
{
    T* child = form->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

constexpr int cSintMichiels = 2;
constexpr int cCodeZ = 6;
constexpr int cCodeD = 7;

// The fixture gives four pupils one labelled absence each. The tests drive the screen's widgets
// and compare the labels that remain in the list, so they don't depend on which pupils the demo
// data supplies.
class AfwezigOpDatumTest : public TModuleTest
{
protected:
    AfwezigOpDatumTest() : TModuleTest("AfwezigOpDatumTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
        // Four pupils of one class of the institution without absences of
        // their own, each given one around Wednesday 16 December 2026.
        const QStringList inuits = Rows(S("SELECT DISTINCT LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = "
                                          "LB_KLASGROEP_FK WHERE KG_KLAS_FK = 6 AND LB_VAN <= '2026-12-16' "
                                          "AND LB_TOT >= '2026-12-16' AND NOT EXISTS (SELECT 1 FROM AFWEZIGHEID A JOIN INUIT I "
                                          "ON I.IU_ID = A.AF_INUIT_FK JOIN INUIT E ON E.IU_LEERLING_FK = "
                                          "I.IU_LEERLING_FK WHERE E.IU_ID = LB_INUIT_FK) ORDER BY LB_INUIT_FK"));
        // The loop below uses the first four. A fatal failure here keeps the test body from
        // running. The query looks at all enrolments of a pupil, so an absence under another
        // enrolment excludes the pupil too.
        ASSERT_GE(inuits.size(), 4);
        struct TAfwezigheid
        {
            const char* Naam;
            int Code;
            const char* Van;
            int VanUur;
            const char* Tot;
            int TotUur;
        };
        // Each absence touches the 16th in its own way: from the afternoon on, up to the morning,
        // right through it, or on that day alone. That way each choice of day part gives a
        // different list. Only "vandaag" has code D.
        const TAfwezigheid afwezigheden[] = {
            {"middag", cCodeZ, "2026-12-16", 2, "2026-12-18", 2},
            {"ochtend", cCodeZ, "2026-12-14", 1, "2026-12-16", 1},
            {"drie dagen", cCodeZ, "2026-12-15", 1, "2026-12-17", 2},
            {"vandaag", cCodeD, "2026-12-16", 1, "2026-12-16", 2},
        };
        for (int i = 0; i < 4; ++i) {
            const TAfwezigheid& a = afwezigheden[i];
            Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
                   "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (%1, %2, %3, '%4', %5, '%6', %7, 0, 0)")
                     .arg(91001 + i)
                     .arg(inuits.at(i))
                     .arg(a.Code)
                     .arg(S(a.Van))
                     .arg(a.VanUur)
                     .arg(S(a.Tot))
                     .arg(a.TotUur));
            // The absence hangs on the enrolment but the list shows the pupil, so the label is
            // stored under the pupil's ID.
            FNamen[Value(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = %1").arg(inuits.at(i))).toLongLong()] =
                S(a.Naam);
        }
    }

    // Opens the institution list, puts it on the institution and opens the day screen from there.
    // Returns null when a form can't be made, so callers check the result first.
    TQumoDBForm* Open()
    {
        auto* lijst =
            dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwConsultBrowseInstellingenForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
        // The day screen is handed the list's data source, so the record located above must be
        // current before this call.
        auto* form = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TConsultAfwDagForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // The same button fetches and empties, so call this only while the list is closed. The date is
    // typed as a user would, day first.
    void Ophalen(TQumoDBForm* form, const char* datum = "16/12/2026")
    {
        Typing::Type(C<TQumoDBDateEdit>(form, "DEDatum"), S(datum));
        ASSERT_TRUE(C<QPushButton>(form, "BOphalen")->isEnabled());
        C<QPushButton>(form, "BOphalen")->click();
    }

    // The absences of this test the list shows, in its order.
    QStringList Getoond(TQumoDBForm* form)
    {
        QStringList namen;
        TDataSet* lijst = form->MainDataSet();
        // A closed list gives the same empty result as a list without matches; a test that cares
        // about the difference checks Active itself.
        if (!lijst->Active())
            return namen;
        // This walk leaves the cursor at the end of the list, so a caller that needs a certain row
        // has to locate it again.
        for (lijst->First(); !lijst->Eof(); lijst->Next()) {
            // Pupils with absences from the demo data may be in the list as well; they have no
            // label and are skipped.
            const auto naam = FNamen.find(lijst->FieldByName(S("LL_ID"))->Value().toLongLong());
            if (naam != FNamen.end())
                namen << naam->second;
        }
        // Sorted by label, so the order on the screen is not compared and expected lists must be
        // alphabetical.
        namen.sort();
        return namen;
    }

    // Labels by pupil ID. The map is ordered, so begin() is the pupil with the lowest ID.
    std::map<qint64, QString> FNamen;
};

} // namespace

TEST_F(AfwezigOpDatumTest, ThePartOfTheDayAndTodayOnlyFilterTheAbsences)
{
    struct TCase
    {
        int Dagdeel;
        bool AlleenVandaag;
        QStringList Getoond;
    };
    // The day part is the index in the combo box: 0 any, 1 morning, 2 afternoon, 3 both halves.
    // "middag" starts in the afternoon and misses 1, "ochtend" ends in the morning and misses 2,
    // and 3 drops both. Today only keeps the absence that both starts and ends on the 16th.
    const TCase cases[] = {
        {0, false, {S("drie dagen"), S("middag"), S("ochtend"), S("vandaag")}},
        {1, false, {S("drie dagen"), S("ochtend"), S("vandaag")}},
        {2, false, {S("drie dagen"), S("middag"), S("vandaag")}},
        {3, false, {S("drie dagen"), S("vandaag")}},
        {0, true, {S("vandaag")}},
        {2, true, {S("vandaag")}},
    };
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The screen opens on the current date, which is why the tests type a fixed one.
    EXPECT_EQ(C<TQumoDBDateEdit>(form, "DEDatum")->Date(), QDate::currentDate());
    EXPECT_FALSE(C<QGroupBox>(form, "GBFilter")->isEnabled());
    EXPECT_FALSE(C<QComboBox>(form, "CBGedurende")->isEnabled());
    EXPECT_FALSE(C<QLabel>(form, "LTitel")->isVisibleTo(form));
    Ophalen(form);
    EXPECT_EQ(C<QPushButton>(form, "BOphalen")->text(), S("&Leegmaken"));
    EXPECT_EQ(C<QLabel>(form, "LTitel")->text(), S("Leerlingen met een afwezigheid op 16/12/2026"));
    EXPECT_TRUE(C<QLabel>(form, "LTitel")->isVisibleTo(form));
    // While the list is open, the date and institution it was fetched for are locked and the
    // filters are released.
    EXPECT_FALSE(C<TQumoDBDateEdit>(form, "DEDatum")->isEnabled());
    EXPECT_FALSE(C<TQumoCustomLookupEdit>(form, "LEInstelling")->isEnabled());
    EXPECT_TRUE(C<QGroupBox>(form, "GBFilter")->isEnabled());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dagdeel);
        SCOPED_TRACE(c.AlleenVandaag);
        // Each change filters again and goes to the first row.
        form->MainDataSet()->Last();
        C<QComboBox>(form, "CBGedurende")->setCurrentIndex(c.Dagdeel);
        // Back to the last row, because the change of the combo box may already have moved the
        // cursor.
        form->MainDataSet()->Last();
        C<QCheckBox>(form, "CBVandaag")->setChecked(c.AlleenVandaag);
        // In the cases with false the box is already unchecked, so setting it sends no signal and
        // the cursor stays on the last row.
        if (c.AlleenVandaag) {
            EXPECT_EQ(form->MainDataSet()->RecNo(), 1);
        }
        EXPECT_EQ(L(Getoond(form)), L(c.Getoond));
    }

    // The texts of the halves.
    C<QComboBox>(form, "CBGedurende")->setCurrentIndex(0);
    // With both filters off again, all four pupils can be located below.
    C<QCheckBox>(form, "CBVandaag")->setChecked(false);
    TDataSet* lijst = form->MainDataSet();
    ASSERT_TRUE(lijst->Locate(S("LL_ID"), FNamen.begin()->first));
    QStringList halves;
    for (const auto& [id, naam] : FNamen) {
        // Locating on the pupil is enough to reach the right absence, because the set-up chose
        // pupils without others.
        ASSERT_TRUE(lijst->Locate(S("LL_ID"), id));
        halves << naam + S(": ") + lijst->FieldByName(S("AF_VANVolledig"))->AsString() + S(" - ")
                      + lijst->FieldByName(S("AF_TOTVolledig"))->AsString();
    }
    // The map runs by pupil ID, so the lines are sorted to get a fixed order by label.
    halves.sort();
    EXPECT_EQ(L(halves), L({S("drie dagen: 15/12/2026 VM - 17/12/2026 NM"), S("middag: 16/12/2026 NM - 18/12/2026 NM"),
                           S("ochtend: 14/12/2026 VM - 16/12/2026 VM"), S("vandaag: 16/12/2026 VM - 16/12/2026 NM")}));

    // "&Leegmaken" empties the filters and closes the list.
    C<QComboBox>(form, "CBGedurende")->setCurrentIndex(3);
    // Both filters are set away from their defaults first; otherwise the checks on emptying them
    // would pass without anything happening.
    C<QCheckBox>(form, "CBVandaag")->setChecked(true);
    C<QPushButton>(form, "BOphalen")->click();
    EXPECT_EQ(C<QPushButton>(form, "BOphalen")->text(), S("&Ophalen"));
    EXPECT_EQ(C<QComboBox>(form, "CBGedurende")->currentIndex(), 0);
    EXPECT_FALSE(C<QCheckBox>(form, "CBVandaag")->isChecked());
    // The data set object outlives the emptying and is merely closed, so the pointer taken earlier
    // can still be asked.
    EXPECT_FALSE(lijst->Active());
    EXPECT_TRUE(C<TQumoDBDateEdit>(form, "DEDatum")->isEnabled());
    EXPECT_FALSE(C<QGroupBox>(form, "GBFilter")->isEnabled());
}

TEST_F(AfwezigOpDatumTest, TheOfficialOrOwnCodeFiltersAndShowsItsColumn)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Ophalen(form);
    EXPECT_TRUE(C<TQumoCustomLookupEdit>(form, "LEOfficieel")->isEnabled());
    EXPECT_FALSE(C<TQumoCustomLookupEdit>(form, "LEEigen")->isEnabled());

    // An official letter.
    ASSERT_TRUE(C<TQumoCustomLookupEdit>(form, "LEOfficieel")->LookupText(S("D")));
    // Only "vandaag" was given code D; the other three have Z.
    EXPECT_EQ(L(Getoond(form)), L({S("vandaag")}));
    EXPECT_FALSE(form->findChild<QLabel*>(S("LOfficieelOmschrijving"))->text().isEmpty());
    ASSERT_TRUE(C<TQumoCustomLookupEdit>(form, "LEOfficieel")->LookupText(S("Z")));
    EXPECT_EQ(L(Getoond(form)), L({S("drie dagen"), S("middag"), S("ochtend")}));

    // The own code: switching clears the letter and filters on the code.
    C<QRadioButton>(form, "RBEigen")->click();
    // A lookup ID of -1 means nothing is chosen.
    EXPECT_EQ(C<TQumoCustomLookupEdit>(form, "LEOfficieel")->GetLookupID(), -1);
    EXPECT_FALSE(C<TQumoCustomLookupEdit>(form, "LEOfficieel")->isEnabled());
    EXPECT_TRUE(C<TQumoCustomLookupEdit>(form, "LEEigen")->isEnabled());
    // The letter Z had hidden "vandaag"; with the letter cleared and no own code chosen yet, all
    // four are back.
    EXPECT_EQ(L(Getoond(form)), L({S("drie dagen"), S("middag"), S("ochtend"), S("vandaag")}));
    C<TQumoCustomLookupEdit>(form, "LEEigen")->SetLookupID(cCodeD);
    EXPECT_EQ(L(Getoond(form)), L({S("vandaag")}));
    C<QComboBox>(form, "CBGedurende")->setCurrentIndex(2);
    EXPECT_EQ(L(Getoond(form)), L({S("vandaag")}));
    // Code and day part work together: of the three with Z, "ochtend" ends in the morning and
    // falls out.
    C<TQumoCustomLookupEdit>(form, "LEEigen")->SetLookupID(cCodeZ);
    EXPECT_EQ(L(Getoond(form)), L({S("drie dagen"), S("middag")}));

    // Back to official codes: the own code goes.
    C<QRadioButton>(form, "RBOfficieel")->click();
    EXPECT_EQ(C<TQumoCustomLookupEdit>(form, "LEEigen")->GetLookupID(), -1);
    // The afternoon filter survives the switch. "vandaag" returns because the own code is gone,
    // but "ochtend" stays hidden.
    EXPECT_EQ(L(Getoond(form)), L({S("drie dagen"), S("middag"), S("vandaag")}));
}

TEST_F(AfwezigOpDatumTest, TheOfficialLettersTakeTheOwnCodesDescription)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Ophalen(form);
    TDataSet* letters = C<TQumoCustomLookupEdit>(form, "LEOfficieel")->LookupDataSet();
    ASSERT_TRUE(letters->Active());
    const QString eigen = Value(S("SELECT AC_OMSCHRIJVING FROM ABSENTIECODE WHERE AC_ID = %1").arg(cCodeZ)).toString();
    const QString eigenCode = Value(S("SELECT AC_CODE FROM ABSENTIECODE WHERE AC_ID = %1").arg(cCodeZ)).toString();
    // The own code is trimmed and put in capitals before it is looked up among the official
    // letters.
    ASSERT_TRUE(letters->Locate(S("AC_ZEROZU"), eigenCode.trimmed().toUpper()));
    EXPECT_EQ(letters->FieldByName(S("AC_ZEROZUOMSCHR"))->AsString(), eigen);
    // A letter without an own code of that name.
    ASSERT_TRUE(letters->Locate(S("AC_ZEROZU"), S("Y")));
    // The default text is expected only if the institution has no own code Y; when it has one,
    // nothing is compared.
    if (Value(S("SELECT COUNT(*) FROM ABSENTIECODE WHERE AC_INSTELLING_FK = 2 AND UPPER(AC_CODE) = 'Y'")).toInt() == 0) {
        EXPECT_EQ(letters->FieldByName(S("AC_ZEROZUOMSCHR"))->AsString(), S("Zerozu code Y"));
    }
}

TEST_F(AfwezigOpDatumTest, ThePrintListsTheShownPupilsWithItsParameters)
{
    // The exported files go into a temporary directory that is removed when the test ends.
    QTemporaryDir dir;
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Ophalen(form);
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = %1").arg(FNamen.begin()->first)).toString();
    const QString zonderCode = dir.filePath(S("zonder.pdf"));
    form->ReportExport(QString(), S("PDF"), zonderCode, false);
    const QString tekst = Pdftext::Text(zonderCode);
    EXPECT_TRUE(tekst.contains(S("Leerlingen met een afwezigheid op 16/12/2026"))) << tekst.toStdString();
    // The doubled backslash is one character in the print, standing where no official letter is
    // chosen. The -1 means no own code, and the 0 for today only means unchecked.
    EXPECT_TRUE(tekst.contains(S("Officiële code \\, eigen code -1, periode 0, alleen vandaag 0"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(naam)) << tekst.toStdString();

    C<QRadioButton>(form, "RBEigen")->click();
    C<TQumoCustomLookupEdit>(form, "LEEigen")->SetLookupID(cCodeD);
    C<QComboBox>(form, "CBGedurende")->setCurrentIndex(3);
    C<QCheckBox>(form, "CBVandaag")->setChecked(true);
    const QString metCode = dir.filePath(S("met.pdf"));
    form->ReportExport(QString(), S("PDF"), metCode, false);
    // The print names the own code by its text and not by the ID that was set in the lookup.
    const QString code = Value(S("SELECT AC_CODE FROM ABSENTIECODE WHERE AC_ID = %1").arg(cCodeD)).toString();
    // A checked box is printed as -1, so here -1 means yes, unlike the -1 for the own code in the
    // first print.
    EXPECT_TRUE(Pdftext::Text(metCode).contains(S("Officiële code \\, eigen code %1, periode 3, alleen vandaag -1").arg(code)))
        << Pdftext::Text(metCode).toStdString();
}

// The demo school on its own: class 2A's absences and late arrivals of the
// two weeks around the work date.
TEST_F(AfwezigOpDatumTest, TheDemoShowsTheAbsencesAndLateArrivalsOfClass2A)
{
    // The pupil IDs are listed in ascending order, because the result is sorted before it is
    // compared.
    const struct
    {
        const char* Datum;
        QList<qint64> Leerlingen;
    } cases[] = {
        {"08/12/2026", {14, 15}},
        {"10/12/2026", {13, 16}},
        {"17/12/2026", {15}},
        {"21/12/2026", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Datum);
        // A new screen for each date, since the date can't be changed while a list is open.
        TQumoDBForm* form = Open();
        ASSERT_NE(form, nullptr);
        Ophalen(form, c.Datum);
        QList<qint64> leerlingen;
        TDataSet* lijst = form->MainDataSet();
        // On the 21st no pupil of the class is expected; this check tells an opened list without
        // them from one that was never fetched.
        ASSERT_TRUE(lijst->Active());
        // Filtering on the class keeps out the set-up's own absences, two of which also cover the
        // 17th but belong to another class.
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            if (lijst->FieldByName(S("KL_CODE"))->AsString() == S("2A"))
                leerlingen << lijst->FieldByName(S("LL_ID"))->Value().toLongLong();
        std::sort(leerlingen.begin(), leerlingen.end());
        EXPECT_EQ(leerlingen, c.Leerlingen);
        form->close();
    }
}
