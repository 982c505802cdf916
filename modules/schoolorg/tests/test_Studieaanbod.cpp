// What an institution offers on the demo school: carrying classes and
// subject packages over to the next school year, the staffing allocation
// of primary education with its transfers, the organised subjects,
// subject groups and curricula, and the subject packages' rules, driven
// through the screens as a user would.

#include "Adminprefs.h"
#include "Frmomkadering.h"
#include "Frmoverdrachtschooljaar.h"
#include "Frmstudieaanbod.h"
#include "Frmvakkenpakket.h"
#include "Fraselectklasgroep.h"
#include "Modaldialogs.h"
#include "Demojaren.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the screens for transfers, staffing allocation, subjects and packages on the demo
// database, then compares the form's datasets, the tables and the dialogs shown. SetUp fixes the
// work date before the module is loaded, because the screens derive their school years from it.
// Tests put extra rows in with plain SQL, open a form from a list on an institution's id, and
// trigger its actions or fill its fields. FDialogs gathers the messages, so a test clears it when
// a later check depends on its contents. The two derived fixtures add helpers for the allocation
// form and the package form.
class StudieaanbodTest : public TModuleTest
{
protected:
    StudieaanbodTest() : TModuleTest("StudieaanbodTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // December 2025 lies in school year 2025-2026, which has id 1; the next year has id 2. The
        // year ids expected throughout the tests follow from this date.
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 12, 1), QTime(8, 0));
        LoadModule("schoolorg");
    }

    template <class T>
    T* Child(QWidget* form, const char* name)
    {
        // A method that returns a value cannot use ASSERT, so a missing child is reported here
        // with its name and null still goes back to the caller.
        auto* widget = form->findChild<T*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        // Walks the whole dataset in its current order and leaves the cursor at the end. A test
        // that needs a certain row afterwards has to Locate it again.
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    qint64 Parm(const char* type, const char* code)
    {
        // P_ID differs per database, so tests look codes up by type and code. A code that is not
        // there gives 0, which Code and the level set-up below take as missing.
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toLongLong();
    }

    // Gives an empty text when no dialog was shown, so it can be used in the message of a failed
    // post without reading from an empty list.
    QString LastText() const { return FDialogs.Count() ? FDialogs.Last().Text : QString(); }
};

// --- transfer to another school year

TEST_F(StudieaanbodTest, ClassTransferProposesTheYearsPreparesAndCopiesTheTickedClasses)
{
    // Institution 1 has classes 5A and 6A in the old year, and 6A exists in the new year too. That
    // one clash lets the test follow an allowed and a refused row through the same job.
    auto* form = OpenFromList<TKlasOverdrachtForm>("TISHulpschermenForm", "IS_ID", 1);
    ASSERT_NE(form, nullptr);
    // Work year 2025: from 2025-2026 to 2026-2027, and the job is prepared.
    EXPECT_EQ(form->VanJaarID(), 1);
    EXPECT_EQ(form->NaarJaarID(), 2);
    EXPECT_EQ(form->InstellingID(), 1);
    ASSERT_GE(form->JobID(), 0);
    TQumoClientDataSet* rows = form->CDSOverdracht;
    ASSERT_TRUE(rows->Active());
    EXPECT_EQ(Column(*rows, "J_TEXT1"), (QStringList{"5A", "6A"}));
    // J_BOOLEAN2 tells whether the server allows the row and J_BOOLEAN1 whether it is ticked. 5A
    // may be copied; 6A may not, and its J_LONGTEXT3 says why.
    EXPECT_EQ(Column(*rows, "J_BOOLEAN2"), (QStringList{"+", "-"}));
    EXPECT_TRUE(Column(*rows, "J_LONGTEXT3").at(1).contains(S("bestaat al")));
    // The overview lists what the target year already holds.
    EXPECT_EQ(Column(*form->FRADoel->CDSSelectKlasGroep, "KL_CODE"), (QStringList{"6A"}));

    // A row the server refuses cannot be ticked, not even by "Selecteer alles".
    rows->Locate(S("J_TEXT1"), S("6A"));
    // The refusal is an EAbort raised on the way into edit, so the dataset must still be out of
    // the edit state afterwards.
    EXPECT_THROW(rows->Edit(), EAbort);
    EXPECT_NE(rows->State(), dsEdit);
    Trigger(form, "ASelecteerAlles");
    EXPECT_EQ(Column(*rows, "J_BOOLEAN1"), (QStringList{"+", "-"}));
    Trigger(form, "ASelecteerNiets");
    EXPECT_EQ(Column(*rows, "J_BOOLEAN1"), (QStringList{"-", "-"}));
    // Ticked again after the deselection, otherwise there would be nothing to process: 5A is now
    // the one ticked row.
    Trigger(form, "ASelecteerAlles");

    EXPECT_TRUE(Enabled(form, "AVerwerken"));
    Trigger(form, "AVerwerken");
    EXPECT_TRUE(form->Executed());
    // A processed job cannot be run or ticked again, which would copy the classes twice; emptying
    // the screen stays possible.
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    EXPECT_FALSE(Enabled(form, "ASelecteerAlles"));
    EXPECT_TRUE(Enabled(form, "AAnnuleren"));
    // 5A with its group is new in year 2, while 6A was there before and must not have been
    // doubled.
    EXPECT_EQ(Rows(S("SELECT KL_CODE, KG_CODE FROM KLAS JOIN KLASGROEP ON KG_KLAS_FK = KL_ID "
                     "WHERE KL_INSTELLING_FK = 1 AND KL_SCHOOLJAAR_FK = 2 ORDER BY KL_CODE, KG_CODE")),
              (QStringList{"5A|5A", "6A|6A"}));
    EXPECT_EQ(Column(*form->FRADoel->CDSSelectKlasGroep, "KL_CODE"), (QStringList{"5A", "6A"}));
    // The new ids are on the rows.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 6 AND J_JOBID = %1 AND J_INTEGER5 IS NOT NULL")
                        .arg(form->JobID()))
                  .toInt(),
              1);
    FDialogs.Clear();
}

// Follows one job number through the screen: clearing a year removes the job with its rows, and
// choosing a year again prepares another.
TEST_F(StudieaanbodTest, ChangingAYearCleansTheJobAndPreparesANewOne)
{
    auto* form = OpenFromList<TKlasOverdrachtForm>("TISHulpschermenForm", "IS_ID", 1);
    ASSERT_NE(form, nullptr);
    const int eerste = form->JobID();
    ASSERT_GE(eerste, 0);
    auto* naar = Child<TQumoLookupEdit>(form, "LENaarJaar");
    // An id of -1 is an empty lookup. Without a target year there is nothing to prepare, so JobID
    // falls back to -1 as well.
    naar->SetLookupID(-1);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    // The rows of the dropped job must be gone from JOBDATA, not just from the screen, or
    // abandoned jobs would pile up in the table.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(eerste)).toInt(), 0);
    naar->SetLookupID(2);
    EXPECT_GE(form->JobID(), 0);
    // The number has to differ from the first, which shows that a new job was prepared and the old
    // one was not taken up again.
    EXPECT_NE(form->JobID(), eerste);
    EXPECT_TRUE(form->CDSOverdracht->Active());
    // "Leegmaken" forgets the job and the institution.
    Trigger(form, "AAnnuleren");
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LEInstelling")->GetLookupID(), -1);
    EXPECT_FALSE(Enabled(form, "AAnnuleren"));
}

// The same flow as the class transfer, now for institution 2 and with a package made for the test,
// so that copied subjects can be told from the demo's own data.
TEST_F(StudieaanbodTest, PackageTransferCopiesAPackageWithItsSubjects)
{
    // The package exists in year 1 alone, and its single subject has 4 hours. Those hours must
    // turn up unchanged under the copy in year 2.
    Exec(S("INSERT INTO VAKKENPAKKET (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_OMSCHRIJVING, "
           "VK_NAAMOFFICIEEL) VALUES (9001, 2, 1, '1BX', 'Eerste jaar B', 'Eerste jaar B')"));
    Exec(S("INSERT INTO VAKKENPAKKETVAK (VV_ID, VV_VAKKENPAKKET_FK, VV_INGERICHTVAK_FK, VV_BASISVAK, VV_UREN) "
           "VALUES (9001, 9001, 13001, '+', 4)"));
    auto* form = OpenFromList<TVakkenPakketOverdrachtForm>("TISHulpschermenForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    ASSERT_GE(form->JobID(), 0);
    TQumoClientDataSet* rows = form->CDSOverdracht;
    EXPECT_EQ(Column(*rows, "VK_CODE"), (QStringList{"1A", "1BX"}));
    // 1A is refused and 1BX allowed, so ticking all rows leaves 1BX as the one to copy.
    EXPECT_EQ(Column(*rows, "J_BOOLEAN2"), (QStringList{"-", "+"}));
    Trigger(form, "ASelecteerAlles");
    Trigger(form, "AVerwerken");
    EXPECT_EQ(Rows(S("SELECT VK_CODE, VV_UREN FROM VAKKENPAKKET JOIN VAKKENPAKKETVAK ON VV_VAKKENPAKKET_FK = VK_ID "
                     "WHERE VK_SCHOOLJAAR_FK = 2 AND VK_CODE = '1BX'")),
              (QStringList{"1BX|4"}));
    // The list of the target year is refreshed by the processing itself; the test does not reopen
    // it.
    EXPECT_TRUE(Column(*form->CDSDestVP, "VK_CODE").contains(S("1BX")));
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    FDialogs.Clear();
}

// --- staffing allocation of primary education

class OmkaderingTest : public StudieaanbodTest
{
protected:
    // Opens the form on an institution; the default 1 is the primary school that has the demo's
    // allocation, and 2 serves to test the refusal.
    TOmkaderingBasisOnderwijsForm* Open(int instelling = 1)
    {
        return OpenFromList<TOmkaderingBasisOnderwijsForm>("TISKeuzelijstenForm", "IS_ID", instelling);
    }

    static double Totaal(TOmkaderingBasisOnderwijsForm* form, qint64 soort)
    {
        // The total belongs to a kind of hour, so the row is located first. This moves the form's
        // cursor, which matters to a test that looks at the focused row.
        TQumoClientDataSet* lijst = form->CDSInstellingUrenPakket;
        EXPECT_TRUE(lijst->Locate(S("IT_SOORTUUR_FKP"), soort));
        return lijst->FieldByName(S("TOTAAL"))->AsFloat();
    }

    // A transfer line entered on its tab as the user does.
    std::string Overdracht(TOmkaderingBasisOnderwijsForm* form, int tab, qint64 van, QVariant naar, double aantal,
                           QVariant school = QVariant())
    {
        // The transfers sit on the second main page, and the tab chosen there must match the list
        // filled below, since InsertRecord is not told which dataset is meant.
        form->PCMain->setCurrentIndex(1);
        form->PCOverdrachten->setCurrentIndex(tab);
        // In the order of the tabs: 0 is redistribution within the school, 1 is given to another
        // school, 2 is received from one.
        TQumoClientDataSet* lijsten[] = {form->CDSHerverdeling, form->CDSAfgestaan, form->CDSOntvangen};
        TQumoClientDataSet* lijst = lijsten[tab];
        EXPECT_TRUE(form->InsertRecord());
        // The from kind can be refused as soon as it is set, before any post. The message then
        // comes from the exception and not from a dialog, and the caller gets it in the same way.
        try {
            lijst->FieldByName(S("IT_SOORTUUR_FKP"))->SetValue(van);
        } catch (const Exception& e) {
            // The from kind is refused when chosen.
            form->CancelRecord();
            return e.Message().toStdString();
        }
        lijst->FieldByName(S("IT_NAARSOORTUUR_FKP"))->SetValue(naar);
        lijst->FieldByName(S("IT_UREN"))->SetAsFloat(aantal);
        // A given line names the receiving school and a received line the handing one. A null
        // school leaves the field empty, which is how the check for a missing school is reached.
        if (!school.isNull())
            lijst->FieldByName(S(tab == 1 ? "IT_NAARSCHOOL_FK" : "IT_VANSCHOOL_FK"))->SetValue(school);
        // A refused post shows up as one more dialog. Counting from here keeps earlier messages
        // from being taken for a refusal; no new dialog means success and an empty string.
        const int before = FDialogs.Count();
        form->PostRecord();
        if (FDialogs.Count() == before)
            return std::string();
        const std::string text = FDialogs.Last().Text.toStdString();
        // The refused line is still being edited and would stand in the way of the next
        // InsertRecord.
        form->CancelRecord();
        return text;
    }
};

// The transfers build on one another in the same form, so each expected total starts from the
// outcome of the step before it. Changing an amount or the order shifts the later numbers.
TEST_F(OmkaderingTest, TransfersMoveTheTotalsOfTheirKinds)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Work year 2025-2026: the allocation of the next school year.
    EXPECT_EQ(form->LESchooljaar->GetLookupID(), 2);
    const qint64 lager = Parm("SKBBO", "15");
    const qint64 kleuter = Parm("SKBBO", "6");
    const qint64 godsdienst = Parm("SKBBO", "22");
    // Kind 684 has no line in this allocation. It can therefore serve as the other side of a
    // transfer between schools without changing a total here.
    const qint64 zonder = Parm("SKBBO", "684");
    // The demo: 15 gives 4 to 6; 22 gives 2 to Sint-Michiels.
    EXPECT_DOUBLE_EQ(Totaal(form, lager), 116);
    EXPECT_DOUBLE_EQ(Totaal(form, kleuter), 52);
    EXPECT_DOUBLE_EQ(Totaal(form, godsdienst), 10);

    // A redistribution of 2 from 6 to 22 lowers one and raises the other.
    EXPECT_EQ(Overdracht(form, 0, kleuter, godsdienst, 2), "");
    EXPECT_DOUBLE_EQ(Totaal(form, kleuter), 50);
    EXPECT_DOUBLE_EQ(Totaal(form, godsdienst), 12);
    // Given to another school: only the from kind; received: only the to kind.
    EXPECT_EQ(Overdracht(form, 1, lager, zonder, 3, 2), "");
    EXPECT_DOUBLE_EQ(Totaal(form, lager), 113);
    // Kind 6 rises from 50 to 55, while 15 stays at 113 because a received line does not touch
    // other kinds.
    EXPECT_EQ(Overdracht(form, 2, zonder, kleuter, 5, 2), "");
    EXPECT_DOUBLE_EQ(Totaal(form, kleuter), 55);
    EXPECT_DOUBLE_EQ(Totaal(form, lager), 113);
    // The demo's five allocation lines and two hour-package lines, and the three transfers.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGURENPAKKET WHERE IT_INSTELLING_FK = 1 AND IT_SCHOOLJAAR_FK = 2"))
                  .toInt(),
              10);
}

TEST_F(OmkaderingTest, TransferChecksRunInOrder)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const qint64 lager = Parm("SKBBO", "15");
    const qint64 zonder = Parm("SKBBO", "684");
    // A 0 for Naar or School stands for an empty field and becomes a null QVariant in the loop.
    // School 1 is the institution itself. Where a line breaks two rules, the expected text is that
    // of the check that comes first: on tab 2 with 684 on both sides it is the missing to kind,
    // not the equal kinds.
    const struct
    {
        int Tab;
        qint64 Van;
        qint64 Naar;
        int School;
        const char* Text;
    } cases[] = {
        {0, lager, lager, 0, "Van en naar mogen niet gelijk zijn"},
        {0, zonder, lager, 0, "Soort uur niet gevonden"},
        {0, lager, zonder, 0, "Naar soort uur niet gevonden in omkadering"},
        {1, zonder, lager, 2, "Soort uur niet gevonden"},
        {1, lager, zonder, 0, "Ontvangende school moet ingevuld zijn."},
        {1, lager, zonder, 1, "Ontvangende school mag niet de instelling zijn."},
        {2, zonder, zonder, 2, "Naar soort uur niet gevonden in omkadering"},
        {2, zonder, lager, 0, "Overdragende school moet ingevuld zijn."},
        {2, zonder, lager, 1, "Overdragende school mag niet de instelling zijn."},
        {0, lager, 0, 0, "Naar moet ingevuld zijn"},
    };
    // The refused lines are cancelled inside Overdracht, so the cases do not influence one another
    // and the totals stay those of the demo.
    for (const auto& c : cases)
        EXPECT_EQ(Overdracht(form, c.Tab, c.Van, c.Naar ? QVariant(c.Naar) : QVariant(), 1,
                             c.School ? QVariant(c.School) : QVariant()),
                  c.Text)
            << c.Text;
    FDialogs.Clear();
}

// Checks the colour twice: as the value TotaalKleur returns, and as pixels the grid really
// painted.
TEST_F(OmkaderingTest, ANegativeTotalIsDrawnRed)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The grid needs a size and a shown window, or its cells have no rectangle to sample.
    form->resize(900, 600);
    form->show();
    // Kind 22 stands at 10, so giving away 20 brings it to -10.
    EXPECT_EQ(Overdracht(form, 0, Parm("SKBBO", "22"), Parm("SKBBO", "15"), 20), "");
    form->PCMain->setCurrentIndex(0);
    TQumoClientDataSet* lijst = form->CDSInstellingUrenPakket;
    EXPECT_DOUBLE_EQ(Totaal(form, Parm("SKBBO", "22")), -10);
    EXPECT_EQ(TOmkaderingBasisOnderwijsForm::TotaalKleur(-10), QColor(Qt::red));
    // Zero is the border and an empty total has no sign, so neither may be red.
    EXPECT_NE(TOmkaderingBasisOnderwijsForm::TotaalKleur(0), QColor(Qt::red));
    EXPECT_NE(TOmkaderingBasisOnderwijsForm::TotaalKleur(QVariant()), QColor(Qt::red));
    // The grid paints the cell of that row (not the focused one) red.
    lijst->Locate(S("IT_SOORTUUR_FKP"), Parm("SKBBO", "15"));
    // Lets the pending layout and paint events run before the grid is grabbed.
    QApplication::processEvents();
    TQumoDBgrid* grid = form->GROmkadering;
    const int kolom = grid->Model().ColumnOfField(S("TOTAAL"));
    ASSERT_GE(kolom, 0);
    const QImage beeld = grid->viewport()->grab().toImage();
    bool rood = false;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QRect cel = grid->visualRect(grid->model()->index(row, kolom));
        // Samples two pixels in from the corner, past the grid line and clear of most digits. Rows
        // outside the view have an invalid rectangle and are skipped.
        if (cel.isValid() && beeld.pixelColor(cel.left() + 2, cel.top() + 2) == QColor(Qt::red))
            rood = true;
    }
    EXPECT_TRUE(rood);
}

// Quick entry fills an allocation from scratch, so the action depends on whether the chosen year
// has lines: year 2 has them, year 1 does not until the dialog has been confirmed.
TEST_F(OmkaderingTest, QuickEntryOnlyOnAnEmptyAllocation)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Enabled(form, "ASnelleIngave"));
    // 2025-2026 has no allocation yet.
    form->LESchooljaar->SetLookupID(1);
    ASSERT_TRUE(form->CDSInstellingUrenPakket->Active());
    EXPECT_TRUE(Enabled(form, "ASnelleIngave"));
    // The dialog is modal and blocks inside Trigger, so its handler has to be set up beforehand.
    // It fills in the amounts and clicks OK while the dialog is open.
    Modaldialogs::OnModalWindow<TOmkaderingBODialog>([](TOmkaderingBODialog& dialog) {
        TDataSet* aantallen = dialog.Aantallen();
        for (aantallen->First(); !aantallen->Eof(); aantallen->Next()) {
            const QString code = aantallen->FieldByName(S("P_CODE"))->AsString();
            if (code == S("15") || code == S("6")) {
                aantallen->Edit();
                // Kind 15 gets 100 and kind 6 gets an explicit 0. The query below finds a row for
                // 15 alone: an amount of zero makes no line.
                aantallen->FieldByName(S("Aantal"))->SetAsFloat(code == S("15") ? 100 : 0);
                aantallen->Post();
            }
        }
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(form, "ASnelleIngave");
    // Compares the joined messages with an empty text, so that a failure prints what the dialogs
    // said.
    EXPECT_EQ(FDialogs.Texts().join(S("; ")).toStdString(), "");
    EXPECT_EQ(Rows(S("SELECT P_CODE, IT_UREN, IT_FLAGS FROM INSTELLINGURENPAKKET JOIN PARMTAB ON P_ID = IT_SOORTUUR_FKP "
                     "WHERE IT_INSTELLING_FK = 1 AND IT_SCHOOLJAAR_FK = 1 AND IT_FLAGS = 8")),
              (QStringList{"15|100|8"}));
    EXPECT_FALSE(Enabled(form, "ASnelleIngave"));
}

// Moves the global work date during the test to see which year each screen picks. The allocation
// takes the year after the work year, the two hour-package screens the work year itself.
TEST_F(OmkaderingTest, OnlyPrimaryInstitutionsAndTheYearAfterTheWorkYearByItsDates)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // Sint-Michiels (311) is no primary school.
    auto* secundair = Open(2);
    ASSERT_NE(secundair, nullptr);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Niet de verwachte hoofdstructuur")));
    // The refused institution still gets a form, but its list is not opened, so no lines can be
    // entered for it.
    EXPECT_FALSE(secundair->CDSInstellingUrenPakket->Active());
    FDialogs.Clear();

    // The next year is found by its dates, not by the id after the work year's.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES "
           "(40, '2027', 'Schooljaar 2027-2028', '2027-09-01', '2028-06-30', '2028-08-31'), "
           "(30, '2028', 'Schooljaar 2028-2029', '2028-09-01', '2029-06-30', '2029-08-31')"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LESchooljaar->GetLookupID(), 40);
    // The hour packages open on the work year itself.
    auto* uren = OpenFromList<TInstellingUrenPakketForm>("TISKeuzelijstenForm", "IS_ID", 1);
    ASSERT_NE(uren, nullptr);
    EXPECT_EQ(uren->LESchooljaar->GetLookupID(), 2);
    // Back in 2025-2026, so the primary school's hour package must open on year 1, with its one
    // demo line of 24.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 12, 1), QTime(8, 0));
    auto* basis = OpenFromList<TUrenpakketBasisForm>("TISKeuzelijstenForm", "IS_ID", 1);
    ASSERT_NE(basis, nullptr);
    EXPECT_EQ(basis->LESchooljaar->GetLookupID(), 1);
    EXPECT_EQ(Column(*basis->CDSUrenPakket, "IT_UREN"), (QStringList{"24"}));
    EXPECT_EQ(Column(*basis->CDSSoort, "P_CODE"), (QStringList{"LES"}));
}

// --- subject packages

class VakkenpakketTest : public StudieaanbodTest
{
protected:
    void SetUp() override
    {
        StudieaanbodTest::SetUp();
        // The school type is a global setting that the package screen adapts to, so it is set
        // before a form is opened. One test below changes it again for a primary school.
        Adminprefs::TypeSchool() = tsSecundaireSchool;
    }

    // Makes sure a parameter code exists and gives its id. An existing row wins, even when another
    // id was asked for; an id of 0 means the next free one.
    qint64 Code(const char* type, const char* code, qint64 id = 0)
    {
        const qint64 bestaand = Parm(type, code);
        if (bestaand > 0)
            return bestaand;
        if (id == 0)
            id = Value(S("SELECT MAX(P_ID) + 1 FROM PARMTAB")).toLongLong();
        // The code fills both the code and the description, because %3 occurs twice in the
        // statement.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (%1, '%2', '%3', '%3')")
                 .arg(id)
                 .arg(S(type), S(code)));
        // Parameter lists are cached in memory, and a row inserted with plain SQL would stay
        // invisible to a form that reads the cache.
        TQumoCachedClientDataSet::ClearCaches();
        return id;
    }

    // The properties of a group as readable codes; Groep turns them into parameter ids. Soort may
    // be null, and is then stored as NULL.
    struct TGroep
    {
        const char* Code;
        const char* Hoofd;
        const char* Vorm;
        const char* Graad;
        const char* InGraad;
        const char* Soort;
    };

    // An administrative group Sint-Michiels organises.
    qint64 Groep(const TGroep& g, qint64 leerjaar = 0)
    {
        // Takes the next free id; COALESCE makes it 1 when the table is empty.
        const qint64 id = Value(S("SELECT COALESCE(MAX(AG_ID), 0) + 1 FROM ADMGROEP")).toLongLong();
        // Codes that do not exist yet are added by Code before this insert runs. Without a level
        // the group gets NVT, so the level is filled but says nothing.
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_HOOFDSTRUCTUUR_FKP, AG_ONDERWIJSVORM_FKP, "
               "AG_GRAAD_FKP, AG_LEERJAARINGRAAD_FKP, AG_SOORTLEERJAAR_FKP, AG_LEERJAAR_FKP) "
               "VALUES (%1, '%2', 'Groep %2', %3, %4, %5, %6, %7, %8)")
                 .arg(id)
                 .arg(S(g.Code))
                 .arg(Code("HOOF", g.Hoofd))
                 .arg(Code("ONDV", g.Vorm))
                 .arg(Code("KGGR", g.Graad))
                 .arg(Code("KGLG", g.InGraad))
                 .arg(g.Soort ? QString::number(Code("SLJR", g.Soort)) : S("NULL"))
                 .arg(leerjaar ? leerjaar : Code("KGLJ", "NVT")));
        // The link makes the group one that institution 2 organises, the institution Open uses.
        // MAX gives a row on an empty table too, so the insert adds one link in that case as well.
        Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) "
               "SELECT COALESCE(MAX(IAG_ID), 0) + 1, 2, %1 FROM INGADMGROEP")
                 .arg(id));
        return id;
    }

    TVakkenpakketForm* Open()
    {
        return OpenFromList<TVakkenpakketForm>("TISOrganisatieForm", "IS_ID", 2);
    }

    // A new package on the group, with the abbreviation.
    void Nieuw(TVakkenpakketForm* form, qint64 groep, const char* afkorting = nullptr)
    {
        // Leaves the new record in edit, so the caller has to post or cancel it. A failed ASSERT
        // ends this helper but not the test that called it.
        ASSERT_TRUE(form->InsertRecord());
        TQumoClientDataSet* vk = form->CDSVakkenpakket;
        // The group's id makes the code unique, and the tests use it to find the package in the
        // table again.
        vk->FieldByName(S("VK_CODE"))->SetAsString(S("T%1").arg(groep));
        vk->FieldByName(S("VK_ADMGROEP_FK"))->SetValue(groep);
        if (afkorting)
            vk->FieldByName(S("VK_AFKORTING"))->SetAsString(S(afkorting));
    }
};

// Chooses a group and an abbreviation on a new package and reads the composed text back from the
// dataset, before any post.
TEST_F(VakkenpakketTest, TheRegisterAbbreviationFollowsTheGroup)
{
    // The parts are form, grade, year in grade and abbreviation. TSO, 2, 1 with kind 3 gives
    // TSO/2/1SP/HAN. In grade 1 the form becomes a dash; kind 5 adds VB; kind 13 puts BVL in place
    // of the year; the codes 006246 and 006247 add A and B to the year. A missing abbreviation
    // shows as a question mark, and main structure 121 gives an empty text.
    const struct
    {
        TGroep Groep;
        const char* Afkorting;
        const char* Verwacht;
    } cases[] = {
        {{"302100", "311", "TSO", "2", "1", "3"}, "HAN", "TSO/2/1SP/HAN"},
        {{"301100", "311", "TSO", "1", "1", nullptr}, "HAN", "-/1/1/HAN"},
        {{"302200", "311", "BSO", "2", "2", "5"}, nullptr, "BSO/2/2VB/?"},
        {{"302300", "311", "BSO", "2", "1", "13"}, "X", "BSO/2/BVL/X"},
        {{"006246", "311", "ASO", "1", "1", nullptr}, "A", "-/1/1A/A"},
        {{"006247", "311", "ASO", "1", "1", nullptr}, "B", "-/1/1B/B"},
        {{"121000", "121", "ASO", "1", "1", nullptr}, "A", ""},
    };
    std::vector<qint64> groepen;
    for (const auto& c : cases)
        groepen.push_back(Groep(c.Groep));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    for (size_t i = 0; i < groepen.size(); ++i) {
        Nieuw(form, groepen[i], cases[i].Afkorting);
        EXPECT_EQ(form->CDSVakkenpakket->FieldByName(S("VK_AFKORTINGSTAMBOEK"))->AsString(), S(cases[i].Verwacht))
            << cases[i].Groep.Code;
        // Nothing is stored for these cases; the one package that is posted is made after the
        // loop.
        form->CancelRecord();
    }
    // The group's description becomes the names; the new row's defaults.
    Nieuw(form, groepen[0], "HAN");
    TQumoClientDataSet* vk = form->CDSVakkenpakket;
    EXPECT_EQ(vk->FieldByName(S("VK_NAAMOFFICIEEL"))->AsString(), S("Groep 302100"));
    EXPECT_EQ(vk->FieldByName(S("VK_SCHOOLJAAR_FK"))->AsInteger(), 1);
    // The third language and the second language are not entered by the test: the new row starts
    // with their codes for none, 0 and NVT.
    EXPECT_EQ(vk->FieldByName(S("VK_VREEMDETAAL3_FKP"))->AsLargeInt(), Parm("VTVK", "0"));
    EXPECT_EQ(vk->FieldByName(S("VK_TWTL_FKP"))->AsLargeInt(), Parm("TWTL", "NVT"));
    // The group fixes grade, form and year in grade; the level stays free.
    EXPECT_FALSE(form->LEGraad->isEnabled());
    EXPECT_FALSE(form->LEOnderwijsvorm->isEnabled());
    EXPECT_TRUE(form->LELeerjaar->isEnabled());
    // Not a Se-n-Se group: no training duration.
    EXPECT_FALSE(form->LESenseDuur->isEnabled());
    EXPECT_TRUE(form->PostRecord());
    // The composed text is a stored column, so it must reach the table and not just the screen.
    EXPECT_EQ(Value(S("SELECT VK_AFKORTINGSTAMBOEK FROM VAKKENPAKKET WHERE VK_CODE = 'T%1'").arg(groepen[0])).toString(),
              S("TSO/2/1SP/HAN"));
}

// Uses three groups that differ in their basic option alone, so that differences in the package
// boxes can come from nowhere else.
TEST_F(VakkenpakketTest, OptionPackagesFollowTheClusterAndAreChosenOnce)
{
    const qint64 a = Groep({"303100", "311", "ASO", "2", "1", nullptr});
    const qint64 b = Groep({"303200", "311", "ASO", "2", "1", nullptr});
    const qint64 geen = Groep({"303300", "311", "ASO", "2", "1", nullptr});
    Exec(S("INSERT INTO BASISOPTIE (BO_ID, BO_CODE, BO_OMSCHRIJVING, BO_ADMGRCLUSTER) VALUES "
           "(9101, 'BA', 'Optie A', '2A'), (9102, 'BB', 'Optie B', '2B')"));
    // Group a gets option A in cluster 2A and group b option B in cluster 2B; the third group is
    // linked to none.
    Exec(S("INSERT INTO ADMGROEPBASISOPTIE (AGB_ID, AGB_ADMGROEP_FK, AGB_BASISOPTIE_FK) VALUES (9101, %1, 9101), "
           "(9102, %2, 9102)")
             .arg(a)
             .arg(b));
    // Option B has two packages and option A one, so group b offers enough to try a duplicate
    // choice.
    Exec(S("INSERT INTO PAKKETBIJBASISOPTIE (PBO_ID, PBO_CODE, PBO_SCHOOLCODE, PBO_BASISOPTIE_FK, PBO_OMSCHRIJVING) "
           "VALUES (9101, 'P1', '001', 9102, 'Latijn'), (9102, 'P2', '002', 9102, 'Grieks'), "
           "(9103, 'P3', '003', 9101, 'Wetenschappen')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Cluster 2A opens one box and 2B all three, although option B has just two packages: the
    // cluster decides, not their number. Without an option the title says so and the boxes are
    // closed.
    const struct
    {
        qint64 Groep;
        const char* Titel;
        bool Aan[3];
    } cases[] = {{a, "Pakketten", {true, false, false}},
                 {b, "Pakketten", {true, true, true}},
                 {geen, "Pakketten (niet van toepassing)", {false, false, false}}};
    for (const auto& c : cases) {
        Nieuw(form, c.Groep);
        EXPECT_EQ(form->GBPakketten->title(), S(c.Titel));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form->LEPakket[i]->isEnabled(), c.Aan[i]) << c.Titel << i;
        form->CancelRecord();
    }
    // The same package twice is refused and the choice restored.
    Nieuw(form, b);
    TQumoClientDataSet* vk = form->CDSVakkenpakket;
    // Filled through the lookups and not the fields, since the duplicate check answers a choice
    // made on the screen.
    form->LEPakket[0]->SetLookupID(9101);
    form->LEPakket[1]->SetLookupID(9102);
    EXPECT_EQ(vk->FieldByName(S("VK_PAKKETBIJBASISOPTIE2_FK"))->AsInteger(), 9102);
    // 9101 is already in the first box, so the second must return to 9102 and the message names
    // the box that holds it.
    form->LEPakket[1]->SetLookupID(9101);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Pakket Latijn is al geselecteerd als pakket 1")))
        << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(vk->FieldByName(S("VK_PAKKETBIJBASISOPTIE2_FK"))->AsInteger(), 9102);
    FDialogs.Clear();
    ASSERT_TRUE(form->PostRecord());
    // Another group: its option packages go on post.
    ASSERT_TRUE(form->EditRecord());
    // The package moves from group b to a but keeps its code, so the query still looks for b's id.
    // Both choices belong to option B, which a does not have, and come back from the table as 0,
    // that is NULL.
    vk->FieldByName(S("VK_ADMGROEP_FK"))->SetValue(a);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Rows(S("SELECT COALESCE(VK_PAKKETBIJBASISOPTIE1_FK, 0), COALESCE(VK_PAKKETBIJBASISOPTIE2_FK, 0) "
                     "FROM VAKKENPAKKET WHERE VK_CODE = 'T%1'")
                       .arg(b)),
              (QStringList{"0|0"}));
}

// Brings one package past its checks step by step: a refused post leaves the record in edit, so
// the next lines correct the same record until it is accepted.
TEST_F(VakkenpakketTest, ChecksBeforeThePost)
{
    // The level ids the group 014906 knows.
    Exec(S("UPDATE PARMTAB SET P_ID = P_ID + 900000 WHERE P_ID IN (96, 188)"));
    // Code 6 must have id 96 and code 3 id 188. An existing code is renumbered, because Code would
    // hand back its old id; a missing one is inserted with the wanted id.
    for (const auto& [id, code] : {std::pair{96, "6"}, std::pair{188, "3"}}) {
        if (Parm("KGLJ", code) > 0)
            Exec(S("UPDATE PARMTAB SET P_ID = %1 WHERE P_TYPE = 'KGLJ' AND P_CODE = '%2'").arg(id).arg(S(code)));
        else
            Code("KGLJ", code, id);
    }
    // The renumbering went around Code, so the cached parameter lists have to be dropped here too.
    TQumoCachedClientDataSet::ClearCaches();
    const qint64 kleuter = Groep({"014906", "111", "NVT", "NVT", "NVT", nullptr}, 96);
    const qint64 eerste = Groep({"304100", "311", "ASO", "1", "1", nullptr});
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* vk = form->CDSVakkenpakket;
    Nieuw(form, kleuter);
    // The group itself carries level 96, yet the new package starts with 188.
    EXPECT_EQ(vk->FieldByName(S("VK_LEERJAAR_FKP"))->AsInteger(), 188);
    // Main structure 1xx: a second language is needed.
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Tweede taal NVT enkel  mogelijk bij adm. groepen van hoofdstructuur <> 1xx en 2xx."));
    vk->FieldByName(S("VK_TWTL_FKP"))->SetValue(Parm("TWTL", "FR"));
    // Id 96 is level 6, outside 0 to 4; id 188 is level 3 and is accepted again below.
    vk->FieldByName(S("VK_LEERJAAR_FKP"))->SetValue(96);
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Leerjaar moet liggen tussen 0-4"));
    vk->FieldByName(S("VK_LEERJAAR_FKP"))->SetValue(188);
    EXPECT_TRUE(form->PostRecord()) << LastText().toStdString();
    // Deliberation at the end of the grade: only a first year of 311, or form 4.
    Nieuw(form, eerste);
    vk->FieldByName(S("VK_VLAGGEN"))->SetAsInteger(2);
    EXPECT_TRUE(form->PostRecord()) << LastText().toStdString();
    // A second year of grade 2 with form ASO fits neither exception, so the same flag value that
    // passed for the first year is now refused.
    Nieuw(form, Groep({"304200", "311", "ASO", "2", "2", nullptr}));
    vk->FieldByName(S("VK_VLAGGEN"))->SetAsInteger(2);
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Voor deze adm. groep is geen uitstel deliberatie mogelijk"));
    form->CancelRecord();
    FDialogs.Clear();
}

TEST_F(VakkenpakketTest, APrimarySchoolChoosesTheNurseryGroupsLevelAmongZeroToFour)
{
    // Replaces the secondary type set by SetUp; it has to be in place before the form opens.
    Adminprefs::TypeSchool() = tsBasisSchool;
    // 0 and 4 are the borders and 5 lies just outside. All three must exist, or the absence of 5
    // from the list would prove nothing.
    for (const char* code : {"0", "4", "5"})
        Code("KGLJ", code);
    const qint64 kleuter = Groep({"014906", "111", "NVT", "NVT", "NVT", nullptr});
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Nieuw(form, kleuter);
    qint64 id = -1;
    ASSERT_TRUE(form->LELeerjaar->OnDropDown);
    // Calls the handler directly, as if the user had opened the list; this is the step that
    // narrows the levels in CDSLeerjaar.
    form->LELeerjaar->OnDropDown(id);
    const QStringList codes = Column(*form->CDSLeerjaar, "P_CODE");
    EXPECT_TRUE(codes.contains(S("0")) && codes.contains(S("4")));
    EXPECT_FALSE(codes.contains(S("5")) || codes.contains(S("NVT")));
    // Once a level is chosen the list is complete again, so 5 is back.
    form->CDSVakkenpakket->FieldByName(S("VK_LEERJAAR_FKP"))->SetValue(Parm("KGLJ", "4"));
    EXPECT_TRUE(Column(*form->CDSLeerjaar, "P_CODE").contains(S("5")));
    form->CancelRecord();
}

// Both parts work on package 2104. The first has nothing to fetch; the second copies from three
// groups of which one fails halfway.
TEST_F(VakkenpakketTest, ModulesAndSubjectsFromGroups)
{
    Adminprefs::ModulairOnderwijs() = true;
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The linked forms open on the package that is current, so the right one is located before
    // OpenFormLink is called.
    ASSERT_TRUE(form->CDSVakkenpakket->Locate(S("VK_ID"), 2104));
    // A package whose group has no training has no modules to fetch.
    auto* modules = dynamic_cast<TVKModulesForm*>(form->OpenFormLink(S("Modules")));
    ASSERT_NE(modules, nullptr);
    // The action is available even without modules; the user learns that there are none from the
    // message.
    EXPECT_TRUE(Enabled(modules, "AHaalOp"));
    Trigger(modules, "AHaalOp");
    EXPECT_EQ(LastText(), S("Er zijn geen gekoppelde modules binnen deze opleiding."));
    FDialogs.Clear();

    // Three groups ticked, the second fails: the first and third are copied.
    Exec(S("INSERT INTO VAKKENGROEP (VG_ID, VG_INSTELLING_FK, VG_CODE, VG_NAAM) VALUES (13003, 2, 'ZZ', 'Laatste')"));
    Exec(S("INSERT INTO INGVAKVAKKENGROEP (GI_ID, GI_VAKKENGROEP_FK, GI_INGERICHTVAK_FK, GI_BASISVAK, GI_UREN) "
           "VALUES (13004, 13003, 13003, '+', 2)"));
    auto* vakken = dynamic_cast<TVakkenPakketVakkenForm*>(form->OpenFormLink(S("Vakken")));
    ASSERT_NE(vakken, nullptr);
    Modaldialogs::OnModalWindow<TSelectVakkenGroepForm>([this](TSelectVakkenGroepForm& dialog) {
        // Ticks the groups first and moves group 13002 away before OK. The dialog still holds it
        // as chosen, so its copy fails on the server while the others go through.
        dialog.findChild<QPushButton*>(S("BAlles"))->click();
        // The second group moves to another institution meanwhile.
        Exec(S("UPDATE VAKKENGROEP SET VG_INSTELLING_FK = 1 WHERE VG_ID = 13002"));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    vakken->findChild<QPushButton*>(S("BUitVakkengroepen"))->click();
    // AARDR with 2 hours comes from the third group, which shows that copying went on after the
    // failure of the second.
    EXPECT_EQ(Rows(S("SELECT IV_CODE, VV_BASISVAK, VV_UREN FROM VAKKENPAKKETVAK JOIN INGERICHTVAK ON IV_ID = "
                     "VV_INGERICHTVAK_FK WHERE VV_VAKKENPAKKET_FK = 2104 ORDER BY IV_CODE")),
              (QStringList{"AARDR|+|2", "NED|+|5", "WISK|+|5"}));
    // One dialog means that the failing group was reported once and the successful ones were
    // silent.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(
        S("Er is een fout opgetreden bij het kopiëren van vakken uit vakkengroep \"WO\" : ")));
    EXPECT_EQ(vakken->CDSVakken->RecordCount(), 3);
    FDialogs.Clear();
}

// --- organised subjects, subject groups and curricula

TEST_F(StudieaanbodTest, AllOfficialSubjectsUnderAFilterAreOrganisedOnce)
{
    // The main structures of an institution feed the filter box. Both codes are added so that 211
    // can be chosen while 311 is there as another choice.
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
           "SELECT MAX(IP_ID) + 1, 2, 'HOOF', '211', 'Buitengewoon lager' FROM INSTELLINGPARMTAB"));
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
           "SELECT MAX(IP_ID) + 1, 2, 'HOOF', '311', 'Secundair' FROM INSTELLINGPARMTAB"));
    auto* form = OpenFromList<TIngVakForm>("TISOrganisatieForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    // The type of school selects the provider behind the official subjects; here it is the general
    // one, without arts subjects such as PIANO.
    EXPECT_EQ(form->CDSOffVak->ProvName(), S("DSPSelectISOffVak"));
    EXPECT_FALSE(Column(*form->CDSOffVak, "OV_CODE").contains(S("PIANO")));
    // Looks the filter up by its code and not by its position; -1 would mean that the box was not
    // filled from the rows above.
    const int index = form->CBFilter->findData(S("211"));
    ASSERT_GE(index, 0);
    form->CBFilter->setCurrentIndex(index);
    EXPECT_EQ(Column(*form->CDSOffVak, "OV_CODE"), (QStringList{"ALG"}));
    // The second click finds ALG already organised and must add nothing: the table shows it once.
    form->findChild<QPushButton*>(S("BAlleOffVakkenToevoegen"))->click();
    form->findChild<QPushButton*>(S("BAlleOffVakkenToevoegen"))->click();
    EXPECT_EQ(Rows(S("SELECT IV_CODE, IV_NAAMGEBRUIKER, IV_FLAGS FROM INGERICHTVAK WHERE IV_INSTELLING_FK = 2 "
                     "ORDER BY IV_CODE")),
              (QStringList{"AARDR|Aardrijkskunde|0", "ALG|Algemene vakken lager onderwijs|0", "NED|Nederlands|0",
                           "WISK|Wiskunde|0"}));
    // The organised list shows the filtered ones; without a filter all.
    EXPECT_EQ(Column(*form->CDSIngVak, "IV_CODE"), (QStringList{"ALG"}));
    // The first entry is no filter, so the three demo subjects and ALG make 4.
    form->CBFilter->setCurrentIndex(0);
    EXPECT_EQ(form->CDSIngVak->RecordCount(), 4);

    // The overview prints as a list.
    const QString pdf = FConfig.path() + S("/oiv.pdf");
    // Exported to a file in the test's own directory, then read back as text, since a report that
    // exists could still be empty.
    form->ReportExport(S("Overzicht ingerichte vakken"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Aardrijkskunde"))) << text.toStdString();
    FDialogs.Clear();
}

TEST_F(StudieaanbodTest, AnArtsSchoolChoosesAmongTheArtsSubjects)
{
    // Set before the form opens, because the form picks its provider by the type of school.
    Adminprefs::TypeSchool() = tsDKO;
    auto* form = OpenFromList<TIngVakForm>("TISOrganisatieForm", "IS_ID", 7702);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSOffVak->ProvName(), S("DSPSelectDKOISOffVak"));
    EXPECT_EQ(Column(*form->CDSOffVak, "OV_CODE"),
              (QStringList{"ALGMUZ", "BEELD", "DANST", "DOMOV", "PIANO", "VOORDR"}));
    form->show();
    // Page 1 is the one in front for an arts school, without the user choosing it.
    EXPECT_EQ(form->PCIngVak->currentIndex(), 1);
}

// Inserts a row in two linked forms, checks what is filled in without the user, and posts with
// just the subject chosen.
TEST_F(StudieaanbodTest, NewGroupSubjectsAndCurriculumLinksHaveTheirDefaults)
{
    auto* groepen = OpenFromList<TVGOverzichtForm>("TISOrganisatieForm", "IS_ID", 2);
    ASSERT_NE(groepen, nullptr);
    // The group must be current before its link is opened: the subjects form hangs on it, and the
    // query below expects its id 13002.
    ASSERT_TRUE(groepen->CDSVakkenGroep->Locate(S("VG_CODE"), S("WO")));
    auto* vakken = dynamic_cast<TIngVakkenPerVGForm*>(groepen->OpenFormLink(S("Vakken in groep")));
    ASSERT_NE(vakken, nullptr);
    ASSERT_TRUE(vakken->InsertRecord());
    EXPECT_EQ(vakken->CDSVakken->FieldByName(S("GI_BASISVAK"))->AsString(), S("+"));
    EXPECT_DOUBLE_EQ(vakken->CDSVakken->FieldByName(S("GI_UREN"))->AsFloat(), 1);
    EXPECT_EQ(Column(*vakken->CDSSelectIngVak, "IV_CODE"), (QStringList{"AARDR", "NED", "WISK"}));
    // The subject is all that is entered, so the + and the 1 in the table are the defaults of the
    // new row.
    vakken->CDSVakken->FieldByName(S("GI_INGERICHTVAK_FK"))->SetValue(13001);
    EXPECT_TRUE(vakken->PostRecord());
    EXPECT_EQ(Rows(S("SELECT GI_BASISVAK, GI_UREN FROM INGVAKVAKKENGROEP WHERE GI_VAKKENGROEP_FK = 13002 "
                     "AND GI_INGERICHTVAK_FK = 13001")),
              (QStringList{"+|1"}));

    auto* leerplannen = OpenFromList<TleerplanForm>("TISOrganisatieForm", "IS_ID", 2);
    ASSERT_NE(leerplannen, nullptr);
    auto* links = dynamic_cast<TIVPerLeerplanForm*>(leerplannen->OpenFormLink(S("IngVak")));
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(Column(*links->CDSLinks, "IV_CODE"), (QStringList{"WISK"}));
    ASSERT_TRUE(links->InsertRecord());
    // The list of switches comes from the form class itself. The count of 30 guards against a
    // shortened list, with which the loop would check less and still pass.
    const QStringList switches = TLeerplanPerForm::SwitchFields();
    EXPECT_EQ(switches.size(), 30);
    for (const QString& veld : switches)
        EXPECT_EQ(links->CDSLinks->FieldByName(veld)->AsString(), S("-")) << veld.toStdString();
    // Chosen through the lookup, which also brings the subject's code NED onto the row, so the
    // grid can show it before the post.
    Child<TQumoLookupEdit>(links, "LEIngVak")->SetLookupID(13002);
    EXPECT_EQ(links->CDSLinks->FieldByName(S("IV_CODE"))->AsString(), S("NED"));
    EXPECT_TRUE(links->PostRecord());
    // Checks one of the switches in the table, to see that the dashes are stored and not just
    // shown.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INGVAKLEERPLAN WHERE IP_LEERPLAN_FK = 13001 AND IP_1G1A = '-' "
                      "AND IP_INGERICHTVAK_FK = 13002"))
                  .toInt(),
              1);
}

} // namespace
