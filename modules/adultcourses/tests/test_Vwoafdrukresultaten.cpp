// The results print of an organised training variant at the demo centre
// "CVO Heuvelland", opened from its menu entry under the institution list:
// the variant "Boekhouden basis" of 2026-2027 with the classes BOEK-1-MA
// (Koen Hendrickx, Sara Indekeu) and BOEK-2-WO (Indekeu, who failed and
// has a second sitting), and Indekeu's passed module of the variant of
// 2025-2026. The date proposal from the
// work date, job 356's eight values from fetch to clean as the server gets
// them, the participants it lists, the ticked ids each once, the prints by
// their text (also an exported PDF read back and checked by qpdf), and the
// server's refusal of bad job data.

#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmvwoafdrukresultaten.h"
#include "Adultcoursestest.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Pdftext.h"
#include "adultcourses/Vwoafdrukresultatenjobs.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOAfdrukResultatenForm;

// The numbers overlap between tables: 94701 is both the variant of 2026-2027 and class BOEK-1-MA,
// and 94702 is both class BOEK-2-WO and the variant of the year before. In a recorded step only
// the position tells them apart, the variant first and the class second.
constexpr int cCentrum = 95301;
constexpr int cVariant = 94701;
constexpr int cKlas1 = 94701;
constexpr int cKlas2 = 94702;
constexpr int cIndekeu = 97409;
constexpr int cHendrickx = 97408;

// The previews as PDF text.
class TPreviewTekst : public TReportDevices
{
public:
    // Nothing goes to a printer through these devices; true reports the print as done.
    bool Print(const TPreparedReport&, const TPrintOptions&) override { return true; }
    // The report goes through the real PDF export and is read back as text. The file number is the
    // count of texts so far, p0.pdf and then p1.pdf, so a later preview does not overwrite an
    // earlier one. Null is returned because no window is made.
    QWidget* Preview(const TPreparedReport& report, QWidget*) override
    {
        const QString file = FDir.filePath(QStringLiteral("p%1.pdf").arg(Teksten.size()));
        Preparedreport::ExportToPDF(report, file);
        Teksten << Pdftext::Text(file);
        return nullptr;
    }
    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }

    QStringList Teksten;

private:
    QTemporaryDir FDir;
};

// Turns one job value into a text that the tests can compare. A date and a date with a time give
// the same ISO text, so it does not matter which of the two the server received. An empty string
// stays empty and shows up as two commas in a row.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? S("true") : S("false");
    return v.toString();
}

// Joins the job values with commas. The participant ids are one value that holds commas itself, so
// with two ids the eight values read as nine pieces: 94701,-1,97408,97409,2026-09-01 and so on.
QString Lijst(const QVariantList& data)
{
    QStringList waarden;
    for (const QVariant& v : data)
        waarden << Waarde(v);
    return waarden.join(u',');
}

class VwoafdrukresultatenTest : public TAdultcoursesTest
{
protected:
    VwoafdrukresultatenTest() : TAdultcoursesTest("VwoafdrukresultatenTest") {}

    // Registers the real job, takes its handler back and registers a recording one under the same
    // job. The base class comes first, because FServer has to be there. The lambdas hold the real
    // handler by value, since the local copy is gone once SetUp returns.
    void SetUp() override
    {
        TAdultcoursesTest::SetUp();
        Vwoafdrukresultatenjobs::RegisterVwoafdrukresultatenJobs(FServer.Server());
        // What each step of job 356 got, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Vwoafdrukresultatenjobs::JobAfdrukResultaten);
        // Starts as a copy, so whatever is not replaced below keeps the real behaviour.
        TServerJobHandler opgenomen = echt;
        // The step is noted before the real one runs, so a prepare that throws is in the list too.
        // FJob follows the latest prepare, and the queries on JOBDATA below depend on it.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare:") + Lijst(data.toList());
            FJob = jobID;
            echt.Prepare(session, jobID, data);
        };
        // The job's own result is passed on, so the screen sees what it would see without the
        // recording.
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute:") + Lijst(data.toList());
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean");
            echt.Clean(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Vwoafdrukresultatenjobs::JobAfdrukResultaten, opgenomen);
        Appqumoglue::MaybeInitAppPrint();
        FPrintFile = FDir.filePath(S("printer.pdf"));
        // Prints land in this file, and a test shows that nothing was printed by its absence. The
        // print manager's options outlive the test, so TearDown empties the name again.
        Printmanager::PrintManager()->Options().OutputFileName = FPrintFile;
    }

    // SluitAlles goes before the base class, because closing a fetched screen runs the clean step,
    // which needs the server and writes to FStappen. The save handler is removed because the
    // export test's lambda refers to locals of that test.
    void TearDown() override
    {
        SluitAlles();
        Printmanager::PrintManager()->Options().OutputFileName.clear();
        Qumodlg::SetSaveFileNameHandler({});
        TAdultcoursesTest::TearDown();
    }

    // The screen from the program's menu, on the centre.
    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        // The screen must hang under the class browser. The check does not stop the test, so the
        // screen is returned either way.
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(form->GetMasterBrowserForm()), nullptr);
        Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
        return form;
    }

    // Finds a widget or an action by its object name. This returns a value, so it can only use
    // EXPECT: a missing child is reported by name and null goes back to the caller.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static bool Aan(TForm* form, const char* action) { return Child<QAction>(form, action)->isEnabled(); }

    static void Trigger(TForm* form, const char* name)
    {
        QAction* a = Child<QAction>(form, name);
        // Triggering a disabled QAction does nothing and says nothing, so the state is checked
        // first. The ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }

    // The screen fetched on the variant (and a class) with the options.
    TForm* Opgehaald(int klas = -1, bool enkelVariant = false, bool verberg = false, bool tweedeZit = false)
    {
        TForm* form = Open();
        if (!form)
            return nullptr;
        // The variant goes before the class, because choosing another variant clears the class.
        // The dates are not touched, so the fetch uses the period the screen proposed.
        Child<TQumoLookupEdit>(form, "LUIngOpleiding")->SetLookupID(cVariant);
        // With -1 the class stays empty, and the fetch then sends 0 for it.
        if (klas > 0)
            Child<TDBSearchControl>(form, "SCKlas")->SetLookupID(klas);
        Child<QCheckBox>(form, "CBEnkelIngOpleiding")->setChecked(enkelVariant);
        Child<QCheckBox>(form, "CBVerbergNietGeslaagd")->setChecked(verberg);
        Child<QCheckBox>(form, "CBTweedeZit")->setChecked(tweedeZit);
        Trigger(form, "AFetch");
        // A fetch that ends in a message box fails here with the text of the box, instead of later
        // on an empty list.
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // "class|name" per participant row.
    static QStringList Rijen(TForm* form)
    {
        // Walks the data set in its own order, so the tests check the sorting along with the
        // contents. The cursor is left on the first row, not where it was.
        QStringList rijen;
        TQumoClientDataSet* ds = form->CDSCursisten();
        for (ds->First(); !ds->Eof(); ds->Next())
            rijen << ds->FieldByName(S("VWK_CODE"))->AsString() + S("|") + ds->FieldByName(S("LL_NAAM"))->AsString();
        ds->First();
        return rijen;
    }

    // Ticks the participant's row of the class as the grid does.
    static void Vink(TForm* form, const char* klas, int leerling)
    {
        // The class and the participant are both needed to find the row: Indekeu is in two classes
        // and has a row in each. The cursor stays on the ticked row.
        TQumoClientDataSet* ds = form->CDSCursisten();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            if (ds->FieldByName(S("VWK_CODE"))->AsString() == S(klas)
                && ds->FieldByName(S("LL_ID"))->AsInteger() == leerling) {
                ds->Edit();
                ds->FieldByName(S("LL_SELECTED"))->SetAsString(S("+"));
                ds->Post();
                return;
            }
        }
        // Reached only when no row matched, so a wrong class or id is not passed over in silence.
        ADD_FAILURE() << klas << " " << leerling;
    }

    // "participant:module" per report row as the server wrote them.
    QStringList Rapport()
    {
        // Reads the table itself and not the screen, for the last prepared job. Record type 2
        // holds the report lines; the participants that can be ticked are other rows of the same
        // job. The list is empty as long as no lines were written.
        return Rows(S("SELECT J_INTEGER1 || ':' || J_TEXT4 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 356 "
                      "AND J_TYPERECORD = 2 ORDER BY J_INTEGER3, J_DATE2, J_TEXT4")
                        .arg(FJob));
    }

    // Counts the rows of the job whatever their record type, so 0 means that clean left nothing
    // behind.
    int JobRijen() { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(FJob)).toInt(); }

    // One text per step in the order the server got them, such as "prepare:" with the values, or
    // only "clean", which is noted without its data.
    QStringList FStappen;
    int FJob = -1;
    QTemporaryDir FDir;
    QString FPrintFile;
};

// The border lies between 31 January and 1 February. For 31 December 2026 the period starts in
// that year but ends on 31 January of the next; for 31 August 2027 it is 1 February to 31 August
// 2027.
TEST_F(VwoafdrukresultatenTest, TheWorkDateProposesTheFirstOrTheSecondHalfOfTheSchoolYear)
{
    struct TGeval
    {
        QDate Werkdatum, Van, Tot;
    };
    const TGeval gevallen[] = {
        {QDate(2027, 1, 31), QDate(2026, 9, 1), QDate(2027, 1, 31)},
        {QDate(2027, 2, 1), QDate(2027, 2, 1), QDate(2027, 8, 31)},
        {QDate(2026, 9, 1), QDate(2026, 9, 1), QDate(2027, 1, 31)},
        {QDate(2026, 12, 31), QDate(2026, 9, 1), QDate(2027, 1, 31)},
        {QDate(2027, 8, 31), QDate(2027, 2, 1), QDate(2027, 8, 31)},
    };
    for (const TGeval& g : gevallen) {
        EXPECT_EQ(Vwoafdrukresultaten::VoorstelVan(g.Werkdatum), g.Van) << g.Werkdatum.toString().toStdString();
        EXPECT_EQ(Vwoafdrukresultaten::VoorstelTot(g.Werkdatum), g.Tot) << g.Werkdatum.toString().toStdString();
    }
    // The two edges on the screen as the user sees them.
    for (const TGeval& g : {gevallen[0], gevallen[1]}) {
        // The work date is set before the screen opens, because the proposal is filled in on
        // opening.
        Adminprefs::WerkDatum() = QDateTime(g.Werkdatum, QTime(8, 0));
        TForm* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEVan")->Date(), g.Van);
        EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DETot")->Date(), g.Tot);
        // The screen goes, so that the next round opens a new one that makes its own proposal.
        delete form;
    }
}

// Follows the chain of choices: the institution and the dates decide which variants are listed,
// the variant decides which classes are, and the fetch is on only with a variant and both dates. A
// choice that is no longer in its list falls back to -1.
TEST_F(VwoafdrukresultatenTest, TheInstitutionTheDatesAndTheVariantChooseWhatCanBeFetched)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal afdruk resultaten"));
    EXPECT_EQ(form->TabCaption(), S("Afdruk resultaten"));
    EXPECT_FALSE(Aan(form, "AFetch"));
    // The variants of the centre in the period, not those of the year before.
    EXPECT_TRUE(Waarden(*form->CDSVarianten(), "CIO_ID").contains(S("94701")));
    // 94702 is the variant of the year before here, not class BOEK-2-WO with the same number.
    EXPECT_FALSE(Waarden(*form->CDSVarianten(), "CIO_ID").contains(S("94702")));
    auto* variant = Child<TQumoLookupEdit>(form, "LUIngOpleiding");
    variant->SetLookupID(cVariant);
    EXPECT_EQ(variant->Text(), S("BOEKH1 - Boekhouden basis"));
    EXPECT_TRUE(Aan(form, "AFetch"));
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "VWK_CODE"), (QStringList{S("BOEK-1-MA"), S("BOEK-2-WO")}));
    auto* klas = Child<TDBSearchControl>(form, "SCKlas");
    klas->SetLookupID(cKlas2);
    EXPECT_EQ(klas->Text(), S("BOEK-2-WO"));
    // A date without text keeps the fetch off.
    Child<TQumoDBDateEdit>(form, "DETot")->clear();
    EXPECT_FALSE(Aan(form, "AFetch"));
    Child<TQumoDBDateEdit>(form, "DETot")->SetDate(QDate(2027, 1, 31));
    // Emptying a date and filling it in again keeps the chosen variant, as the period still holds
    // it.
    EXPECT_EQ(variant->GetLookupID(), cVariant);
    EXPECT_TRUE(Aan(form, "AFetch"));
    // A period that does not hold the variant lists the other one.
    Child<TQumoDBDateEdit>(form, "DEVan")->SetDate(QDate(2025, 9, 1));
    Child<TQumoDBDateEdit>(form, "DETot")->SetDate(QDate(2026, 1, 31));
    // The filter keeps only ids with 947 in them, so other variants in the test data do not
    // disturb the comparison.
    EXPECT_EQ(Waarden(*form->CDSVarianten(), "CIO_ID").filter(S("947")), QStringList{S("94702")});
    EXPECT_EQ(variant->GetLookupID(), -1);
    EXPECT_EQ(klas->GetLookupID(), -1);
    EXPECT_FALSE(Aan(form, "AFetch"));
    Child<TQumoDBDateEdit>(form, "DEVan")->SetDate(QDate(2026, 9, 1));
    Child<TQumoDBDateEdit>(form, "DETot")->SetDate(QDate(2027, 1, 31));
    // Another variant clears the class; another institution both.
    variant->SetLookupID(-1);
    EXPECT_EQ(klas->GetLookupID(), -1);
    EXPECT_FALSE(form->CDSKlassen()->Active());
    // The variant and the class are chosen once more, so that the change of institution has
    // something to clear.
    variant->SetLookupID(cVariant);
    klas->SetLookupID(cKlas1);
    Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(7701);
    EXPECT_EQ(variant->GetLookupID(), -1);
    EXPECT_EQ(klas->GetLookupID(), -1);
    EXPECT_FALSE(form->CDSKlassen()->Active());
    EXPECT_FALSE(Waarden(*form->CDSVarianten(), "CIO_ID").contains(S("94701")));
    EXPECT_FALSE(Aan(form, "AFetch"));
}

TEST_F(VwoafdrukresultatenTest, FetchingListsEveryParticipantPerClassWithClassZeroWhenNoneIsChosen)
{
    // Ines Ceulemans waits on the waiting list of BOEK-2-WO.
    Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VAN, VL_TOT, VL_FLAGS) "
           "VALUES (94799, 97302, 94702, '2026-10-07', '2027-01-27', 1)"));
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    // The eight values in order: the variant, class 0 for no class, no ids yet, the two dates, "-"
    // for the option of only this variant, and false for hiding the failed and for the second
    // sitting. The first option travels as "+" or "-", the other two as booleans.
    EXPECT_EQ(FStappen, QStringList{S("prepare:94701,0,,2026-09-01,2027-01-31,-,false,false")});
    EXPECT_EQ(form->JobID(), FJob);
    // The one on the waiting list is not listed.
    EXPECT_EQ(Rijen(form), (QStringList{S("BOEK-1-MA|Hendrickx"), S("BOEK-1-MA|Indekeu"), S("BOEK-2-WO|Indekeu")}));
    EXPECT_EQ(Waarden(*form->CDSCursisten(), "LL_SELECTED"), (QStringList{S("-"), S("-"), S("-")}));
    EXPECT_EQ(Waarden(*form->CDSCursisten(), "VOO_CODE"), (QStringList{S("BOEKH1"), S("BOEKH1"), S("BOEKH1")}));
    // The button prints now; the choices are locked until cleared.
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->text(), S("Af&drukken"));
    // No row is ticked after a fetch, so there is nothing to print yet.
    EXPECT_FALSE(Aan(form, "APrintSelected"));
    EXPECT_TRUE(Aan(form, "AClear"));
    EXPECT_TRUE(Aan(form, "ASelectAll"));
    for (const char* naam : {"LUInstelling", "DEVan", "DETot", "LUIngOpleiding", "SCKlas", "CBEnkelIngOpleiding",
                             "CBVerbergNietGeslaagd", "CBTweedeZit"})
        EXPECT_FALSE(Child<QWidget>(form, naam)->isEnabled()) << naam;
    // The action works the other way round from the choices above: it is open once there is a list
    // and closed again after clearing.
    EXPECT_TRUE(Child<QComboBox>(form, "CMBActie")->isEnabled());
    // The columns: the tick, the class, the participant, the training.
    auto* grid = Child<TQumoDBgrid>(form, "GRCursisten");
    QStringList koppen;
    for (int c = 0; c < grid->Model().columnCount(); ++c)
        koppen << grid->Model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(koppen, (QStringList{S("Afdrukken"), S("Klas"), S("Omschrijving klas"), S("Van"), S("Tot"), S("Naam"),
                                   S("Voornaam"), S("Geboortedatum"), S("Opleiding"), S("Omschrijving opleiding"),
                                   S("Opleidingsvariant"), S("Omschrijving opleidingsvariant")}));
    // Ticking in the grid is saved at once and enables the print.
    ASSERT_TRUE(grid->Model().setData(grid->Model().index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // The query goes past the screen's data set to the table, so it finds "+" only if the tick has
    // reached the server. Row 0 is Hendrickx, the first in the sorting.
    EXPECT_EQ(Value(S("SELECT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER3 = %2").arg(FJob).arg(cHendrickx))
                  .toString(),
              S("+"));
    EXPECT_TRUE(Aan(form, "APrintSelected"));
    Trigger(form, "ASelectNone");
    EXPECT_FALSE(Aan(form, "APrintSelected"));
    Trigger(form, "ASelectAll");
    // Three ticks for three rows: Indekeu counts twice here, once per class.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_BOOLEAN1 = '+'").arg(FJob)).toInt(), 3);
}

// With a class chosen its id is sent in both steps, where without one prepare gets 0 and execute
// -1. The ids are empty in prepare and filled only in execute, after the ticking.
TEST_F(VwoafdrukresultatenTest, AChosenClassGoesToTheJobAndListsOnlyItsParticipants)
{
    TForm* form = Opgehaald(cKlas2, true, false, true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FStappen, QStringList{S("prepare:94701,94702,,2026-09-01,2027-01-31,+,false,true")});
    EXPECT_EQ(Rijen(form), QStringList{S("BOEK-2-WO|Indekeu")});
    Vink(form, "BOEK-2-WO", cIndekeu);
    Trigger(form, "APrintSelected");
    EXPECT_EQ(FStappen.last(), S("execute:94701,94702,97409,2026-09-01,2027-01-31,+,false,true"));
}

// Both of Indekeu's rows are ticked, yet 97409 is sent a single time.
TEST_F(VwoafdrukresultatenTest, AParticipantOnTwoRowsIsSentOnceAndWithoutActionNothingPrints)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    Vink(form, "BOEK-1-MA", cIndekeu);
    Vink(form, "BOEK-2-WO", cIndekeu);
    // The cursor ends on another row: the list returns to the first.
    form->CDSCursisten()->Last();
    // No action is chosen, so the print button runs the job but has no output to make.
    ASSERT_EQ(Child<QComboBox>(form, "CMBActie")->currentIndex(), -1);
    Trigger(form, "APrintSelected");
    EXPECT_EQ(form->IDs().IDs(), QList<int>{cIndekeu});
    EXPECT_EQ(form->CDSCursisten()->RecNo(), 1);
    // Class -1 when none is chosen; the job ran, nothing was printed.
    EXPECT_EQ(FStappen, (QStringList{S("prepare:94701,0,,2026-09-01,2027-01-31,-,false,false"),
                                     S("execute:94701,-1,97409,2026-09-01,2027-01-31,-,false,false")}));
    EXPECT_FALSE(QFile::exists(FPrintFile));
    // The report lines are written although nothing was printed. BOEK-0 belongs to the variant of
    // the year before and is there because the option of only this variant is off.
    EXPECT_EQ(Rapport(), (QStringList{S("97409:BOEK-0"), S("97409:BOEK-1"), S("97409:BOEK-2")}));
}

// A print runs execute twice: first when the ticks are collected, with class -1, and then for the
// report itself, with class 0.
TEST_F(VwoafdrukresultatenTest, ThePrinterGetsTheResultsAfterTheJobRanAgainWithClassZero)
{
    TForm* form = Opgehaald(-1, true);
    ASSERT_NE(form, nullptr);
    // Indekeu is ticked before Hendrickx on purpose: the ids must still come out as 97408,97409,
    // in the order of the rows and not of the ticking.
    Vink(form, "BOEK-2-WO", cIndekeu);
    Vink(form, "BOEK-1-MA", cHendrickx);
    QStringList params;
    // Catches the parameters as the report gets them, to see that the job and the institution are
    // passed along.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    Child<QComboBox>(form, "CMBActie")->setCurrentIndex(Vwoafdrukresultaten::ActiePrinter);
    Trigger(form, "APrintSelected");
    // The ids in the order of the rows.
    EXPECT_EQ(FStappen.mid(1), (QStringList{S("execute:94701,-1,97408,97409,2026-09-01,2027-01-31,+,false,false"),
                                            S("execute:94701,0,97408,97409,2026-09-01,2027-01-31,+,false,false")}));
    EXPECT_TRUE(params.contains(S("jobid=%1").arg(FJob))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("is_id=95301"))) << params.join(u'|').toStdString();
    // Only the variant's own lines; the failed one with its second sitting.
    EXPECT_EQ(Rapport(), (QStringList{S("97408:BOEK-1"), S("97409:BOEK-1"), S("97409:BOEK-2")}));
    const QString pdf = Pdftext::Text(FPrintFile);
    for (const char* tekst : {"Resultaten", "Centrum voor Volwassenenonderwijs Heuvelland", "Cursist: Indekeu Sara",
                              "Cursist: Hendrickx Koen", "Boekhouden jaarafsluiting", "38.00", "44.00", "onvoldoende",
                              "Niet geslaagd", "72.50", "Opleiding: BOEKH Boekhouden"})
        EXPECT_TRUE(pdf.contains(S(tekst))) << tekst << "\n" << pdf.toStdString();
    // This module is not of the chosen variant, so the option keeps it off the paper; the export
    // test below, without the option, does find it.
    EXPECT_FALSE(pdf.contains(S("Rekenvaardigheid"))) << pdf.toStdString();
    EXPECT_LT(pdf.indexOf(S("Hendrickx")), pdf.indexOf(S("Indekeu")));
    // A participant's heading and the failed line with its second sitting.
    QStringList lijnen;
    // The text search above cannot tell whether values stand side by side. Line by line, both
    // marks, 38.00 and 44.00, must be in the same row as the module and its dates.
    for (const TPdfLine& l : Pdftext::Lines(FPrintFile))
        lijnen << l.Text;
    EXPECT_TRUE(lijnen.contains(S("Cursist: Indekeu Sara (°08/03/1999) stamboeknummer H97304"))) << lijnen.join(u'\n').toStdString();
    EXPECT_TRUE(lijnen.contains(S("BOEK-2 Boekhouden jaarafsluiting BOEKH1 BOEK-2-WO 07/10/2026 27/01/2027 38.00 44.00 "
                                  "onvoldoende Niet geslaagd")))
        << lijnen.join(u'\n').toStdString();
}

// Each case gives the three options, the participants listed after the fetch and the lines after
// the job. Hiding failed lines leaves Indekeu in the list of BOEK-2-WO, because other lines of
// hers remain. The second sitting selects participants and not lines: Hendrickx drops out, while
// Indekeu keeps all three lines.
TEST_F(VwoafdrukresultatenTest, TheOptionsChooseTheLinesAndTheParticipantsOfTheResults)
{
    struct TGeval
    {
        bool EnkelVariant, Verberg, TweedeZit;
        QStringList Cursisten, Lijnen;
    };
    const TGeval gevallen[] = {
        {false, false, false, {S("BOEK-1-MA|Hendrickx"), S("BOEK-1-MA|Indekeu"), S("BOEK-2-WO|Indekeu")},
         {S("97408:BOEK-1"), S("97409:BOEK-0"), S("97409:BOEK-1"), S("97409:BOEK-2")}},
        {true, false, false, {S("BOEK-1-MA|Hendrickx"), S("BOEK-1-MA|Indekeu"), S("BOEK-2-WO|Indekeu")},
         {S("97408:BOEK-1"), S("97409:BOEK-1"), S("97409:BOEK-2")}},
        {false, true, false, {S("BOEK-1-MA|Hendrickx"), S("BOEK-1-MA|Indekeu"), S("BOEK-2-WO|Indekeu")},
         {S("97408:BOEK-1"), S("97409:BOEK-0"), S("97409:BOEK-1")}},
        {false, false, true, {S("BOEK-1-MA|Indekeu"), S("BOEK-2-WO|Indekeu")},
         {S("97409:BOEK-0"), S("97409:BOEK-1"), S("97409:BOEK-2")}},
        // Hiding the failed line hides the second sitting too.
        {false, true, true, {}, {}},
    };
    for (const TGeval& g : gevallen) {
        TForm* form = Opgehaald(-1, g.EnkelVariant, g.Verberg, g.TweedeZit);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Rijen(form), g.Cursisten) << g.EnkelVariant << g.Verberg << g.TweedeZit;
        // Without participants the print action stays off and Trigger would fail, so the last case
        // checks the lines after prepare alone.
        if (!g.Cursisten.isEmpty()) {
            Trigger(form, "ASelectAll");
            Trigger(form, "APrintSelected");
        }
        EXPECT_EQ(Rapport(), g.Lijnen) << g.EnkelVariant << g.Verberg << g.TweedeZit;
        // The choices are locked after a fetch, so each case starts on a new screen.
        delete form;
    }
}

TEST_F(VwoafdrukresultatenTest, TheExportedResultsReadBackAndPassQpdf)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    Vink(form, "BOEK-1-MA", cIndekeu);
    const QString bestand = FDir.filePath(S("Resultaten.pdf"));
    QString voorgesteld;
    // Stands in for the save dialog: it notes the name the screen suggests and answers with a path
    // in the test's own directory.
    Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString& suggested, const QString&) {
        voorgesteld = suggested;
        return bestand;
    });
    Child<QComboBox>(form, "CMBActie")->setCurrentIndex(Vwoafdrukresultaten::ActiePDF);
    Trigger(form, "APrintSelected");
    EXPECT_TRUE(voorgesteld.endsWith(S("Resultaten.pdf"))) << voorgesteld.toStdString();
    ASSERT_TRUE(QFile::exists(bestand));
    const QString pdf = Pdftext::Text(bestand);
    // One row was ticked, but the results are per participant: her module from the year before is
    // printed as well.
    EXPECT_TRUE(pdf.contains(S("Cursist: Indekeu Sara"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Rekenvaardigheid"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("onderscheiding"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(S("Hendrickx"))) << pdf.toStdString();
    // When qpdf cannot be started the result is not 0 and the check is skipped, so the test also
    // runs on a machine without it. Where it is present, its warnings fail the test too, because
    // they also give an exit code other than 0.
    if (QProcess::execute(S("qpdf"), {S("--version")}) == 0) {
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), bestand}), 0);
    }
}

TEST_F(VwoafdrukresultatenTest, ThePreviewShowsTheTickedParticipantsResults)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    Vink(form, "BOEK-1-MA", cHendrickx);
    TPreviewTekst previews;
    // The devices are a global pointer and previews is a local, so the old ones go back right
    // after the print. An ASSERT that fails inside Trigger leaves only Trigger, so the restore is
    // still reached.
    TReportDevices* vorige = Reportoutput::Devices();
    Reportoutput::SetDevices(&previews);
    Child<QComboBox>(form, "CMBActie")->setCurrentIndex(Vwoafdrukresultaten::ActieVoorbeeld);
    Trigger(form, "APrintSelected");
    Reportoutput::SetDevices(vorige);
    // Must stop the test when it fails, because the lines below read the first text.
    ASSERT_EQ(previews.Teksten.size(), 1);
    EXPECT_TRUE(previews.Teksten[0].contains(S("Cursist: Hendrickx Koen"))) << previews.Teksten[0].toStdString();
    EXPECT_TRUE(previews.Teksten[0].contains(S("65.00"))) << previews.Teksten[0].toStdString();
    EXPECT_FALSE(QFile::exists(FPrintFile));
}

TEST_F(VwoafdrukresultatenTest, TheServerRunsTheJobOnlyForUsersOfTheScreen)
{
    // The job is called here without the screen, so the rights are checked on the server and not
    // by a disabled button. Right 1 on the screen is refused, right 15 is accepted.
    const QVariant data = Serverjobs::CreateJobData(
        {cVariant, 0, QString(), QDate(2026, 9, 1), QDate(2027, 1, 31), S("-"), false, false});
    FServer.CreateUser(S("lezer"), {{S("TVWOAfdrukResultatenForm"), 1}});
    FServer.CreateUser(S("secretaris"), {{S("TVWOAfdrukResultatenForm"), 15}});
    auto lezer = FServer.Login(S("lezer"));
    EXPECT_TRUE(Fout([&] { Serverjobs::PrepareJob(*lezer, 356, Serverjobs::GetJobID(*lezer), data); })
                    .contains(S("Onvoldoende rechten")));
    auto secretaris = FServer.Login(S("secretaris"));
    const int job = Serverjobs::GetJobID(*secretaris);
    Serverjobs::PrepareJob(*secretaris, 356, job, data);
    // The screen's right reads its variants and classes too.
    TQumoClientDataSet varianten(S("DSPBrowseVWOIngerichteOpleidingsVar"));
    // The data sets use the secretary's own login, so the reading is done with that user's rights
    // and not those of the test's own connection.
    varianten.SetConnection(secretaris);
    varianten.FetchParams();
    varianten.ParamByName(S("IS_ID"))->SetAsInteger(cCentrum);
    varianten.ParamByName(S("BeginDatum"))->SetAsDate(QDate(2026, 9, 1));
    varianten.ParamByName(S("EindDatum"))->SetAsDate(QDate(2027, 1, 31));
    varianten.Open();
    EXPECT_TRUE(varianten.Locate(S("CIO_ID"), cVariant));
    TQumoClientDataSet klassen(S("DSPSelectVWOKlasIngOplVar"));
    klassen.SetConnection(secretaris);
    klassen.FetchParams();
    klassen.ParamByName(S("CIO_ID"))->SetAsInteger(cVariant);
    klassen.Open();
    EXPECT_EQ(klassen.RecordCount(), 2);
    TQumoClientDataSet rijen(S("DSPVWOAfdrukResultaten"));
    rijen.SetConnection(secretaris);
    rijen.FetchParams();
    rijen.ParamByName(S("JOBID"))->SetAsInteger(job);
    rijen.Open();
    // The three participant rows that prepare wrote for this job, the same number the screen lists
    // without a class.
    EXPECT_EQ(rijen.RecordCount(), 3);
    // No screen owns this job, so the test cleans it itself.
    Serverjobs::CleanJob(*secretaris, 356, job, QVariant());
}

TEST_F(VwoafdrukresultatenTest, ThePrintCommandsOfTheProgramCollectTheTicksAndRunTheJobFirst)
{
    // Before a fetch there is nothing to print.
    TForm* leeg = Open();
    ASSERT_NE(leeg, nullptr);
    // Without a fetch there is no job to print from: the command throws this message before any
    // step reaches the server.
    EXPECT_EQ(Fout([&] { leeg->PrintAction(0, QString()); }), S("Haal eerst de cursisten op."));
    EXPECT_TRUE(FStappen.isEmpty());
    EXPECT_FALSE(QFile::exists(FPrintFile));
    delete leeg;

    TForm* form = Opgehaald(cKlas1);
    ASSERT_NE(form, nullptr);
    Vink(form, "BOEK-1-MA", cHendrickx);
    // A tick still being edited is posted first.
    TQumoClientDataSet* ds = form->CDSCursisten();
    ASSERT_TRUE(ds->Locate(S("LL_ID"), cIndekeu));
    // The row is left in edit without a Post, unlike in Vink. That 97409 is still in the execute
    // step below proves that the print command posts it before collecting the ids.
    ds->Edit();
    ds->FieldByName(S("LL_SELECTED"))->SetAsString(S("+"));
    // No action was chosen in the box; the program's print command goes to the printer by itself.
    form->PrintAction(0, QString());
    // The second 94701 is class BOEK-1-MA, not the variant again.
    EXPECT_EQ(FStappen.last(), S("execute:94701,94701,97408,97409,2026-09-01,2027-01-31,-,false,false"));
    EXPECT_TRUE(Pdftext::Text(FPrintFile).contains(S("Cursist: Hendrickx Koen")));
}

TEST_F(VwoafdrukresultatenTest, ClearingAndClosingCleanTheJobAndTheJobIdStays)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    const int job = form->JobID();
    EXPECT_GT(JobRijen(), 0);
    Trigger(form, "AClear");
    EXPECT_EQ(FStappen.last(), S("clean"));
    EXPECT_EQ(JobRijen(), 0);
    EXPECT_FALSE(form->CDSCursisten()->Active());
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->text(), S("&Ophalen"));
    EXPECT_FALSE(Aan(form, "AClear"));
    EXPECT_FALSE(Child<QComboBox>(form, "CMBActie")->isEnabled());
    for (const char* naam : {"LUInstelling", "DEVan", "DETot", "LUIngOpleiding", "SCKlas", "CBTweedeZit"})
        EXPECT_TRUE(Child<QWidget>(form, naam)->isEnabled()) << naam;
    // The next fetch keeps the job id.
    Trigger(form, "AFetch");
    EXPECT_EQ(form->JobID(), job);
    // Prepare, clean, prepare: fetching again after clearing does not add a second clean.
    EXPECT_EQ(FStappen.size(), 3);
    EXPECT_GT(JobRijen(), 0);
    QPointer<TForm> weg(form);
    EXPECT_TRUE(form->CloseForm());
    // No event loop runs in the test, so a delete that was put off until later has to be carried
    // out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FStappen.last(), S("clean"));
    // One clean for the button and one for closing; closing does not clean twice.
    EXPECT_EQ(FStappen.count(S("clean")), 2);
    EXPECT_EQ(JobRijen(), 0);
}

// Text that cannot be read is refused in prepare with one general message, while a readable id
// that does not exist gets a message of its own. The same job id serves for all the attempts.
TEST_F(VwoafdrukresultatenTest, TheJobRefusesDataItCannotRead)
{
    // Spaces are trimmed and the empty piece between two commas is skipped; the order stays. An
    // empty text is a valid list without ids, as the fetch sends it.
    EXPECT_EQ(Vwoafdrukresultatenjobs::LeesIDs(S(" 3, 17,,42 ")), (QList<int>{3, 17, 42}));
    EXPECT_TRUE(Vwoafdrukresultatenjobs::LeesIDs(QString()).isEmpty());
    auto& connection = *FServer.Connection();
    const int job = Serverjobs::GetJobID(connection);
    const QVariantList goed{cVariant, 0, QString(), QDate(2026, 9, 1), QDate(2027, 1, 31), S("-"), false, false};
    struct TGeval
    {
        int Index;
        QVariant Waarde;
    };
    // Each case spoils one position of a list that is otherwise good: the ids at 2, the "+" or "-"
    // at 5, the start date at 3 and the variant at 0. So the message can only come from that
    // value.
    const TGeval gevallen[] = {
        {2, S("94701;1 OR 1=1")}, {2, S("x")}, {5, S("*")}, {3, S("geen datum")}, {0, S("abc")},
    };
    for (const TGeval& g : gevallen) {
        QVariantList data = goed;
        data[g.Index] = g.Waarde;
        const QString fout = Fout([&] { Serverjobs::PrepareJob(connection, 356, job, Serverjobs::CreateJobData(data)); });
        EXPECT_TRUE(fout.contains(S("ongeldige jobgegevens"))) << g.Index << ": " << fout.toStdString();
    }
    // A list that is too short gets the same message as one with a wrong value.
    EXPECT_TRUE(Fout([&] { Serverjobs::PrepareJob(connection, 356, job, Serverjobs::CreateJobData({cVariant})); })
                    .contains(S("ongeldige jobgegevens")));
    QVariantList onbekend = goed;
    // 1 reads well as a number, so it passes the reading and fails only on the lookup of the
    // variant.
    onbekend[0] = 1;
    EXPECT_EQ(Fout([&] { Serverjobs::PrepareJob(connection, 356, job, Serverjobs::CreateJobData(onbekend)); }),
              S("De ingerichte opleidingsvariant 1 bestaat niet."));
    Serverjobs::CleanJob(connection, 356, job, QVariant());
}

} // namespace
