// Trainings and staff photos on the demo school: the training tab of the
// staff file with its checks and flags, the overview, the training given in
// group through its server job, the photo assignment screen and the
// transfers between the photo folder and the photo cabinet.

#include "file/Frmpersoneelfoto.h"
#include "file/Frmpersoneelfotoinkast.h"
#include "file/Frmpersoneelvormingen.h"
#include "file/Frmpsoverzichtvormingen.h"
#include "file/Frmvormingeningroep.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsebasis.h"
#include "Iscolor.h"
#include "Pdftext.h"
#include "Regbasescreens.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture for the training and photo screens. It points the photo folder at a directory of the
// test itself, opens screens the way the menu or the staff list does, and writes small pictures
// for the photo tests to find.
class VormingenTest : public TStaffModuleTest
{
protected:
    VormingenTest() : TStaffModuleTest("VormingenTest") {}

    // The folder lies in the test's own configuration directory, so pictures written or copied by
    // a test stay away from real ones. It is created here because the tests expect it to exist,
    // even when they put nothing in it.
    void PreparePrefs() override
    {
        Adminprefs::FotoMap() = FConfig.filePath(S("Fotos")) + S("/");
        QDir().mkpath(Adminprefs::FotoMap());
    }

    // A screen opened from the menu: its default list comes first.
    template <class T>
    T* Open(const char* className)
    {
        // A screen of another class makes the cast give null. That is reported with EXPECT, since
        // ASSERT can't be used in a function with a result, so the caller has to ASSERT before
        // going on.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(className)));
        EXPECT_NE(form, nullptr) << className;
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // The trainings of a staff member, opened from the list of all staff.
    TPersoneelVormingenForm* OpenVormingen(const char* code)
    {
        auto* list = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        // The link opens for the current row of the list, so the staff member must be located
        // first. A code that isn't found is reported, but the link is still opened, for whichever
        // row is current.
        EXPECT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        auto* tab = dynamic_cast<TPersoneelVormingenForm*>(list->OpenFormLink(S("VTO Beleid")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // The path is relative to the photo folder and may name a subfolder, which is made when
    // needed. The ASSERT on saving ends this helper and not the test that called it.
    void WritePicture(const QString& relative)
    {
        const QString file = QDir(Adminprefs::FotoMap()).filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QImage image(20, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The format is named explicitly, so the extension plays no part in how the file is
        // written.
        ASSERT_TRUE(image.save(file, "JPG"));
    }

};

} // namespace

TEST_F(VormingenTest, TheTrainingTabChecksItsRowsAndKeepsTheFlagsConsistent)
{
    TPersoneelVormingenForm* tab = OpenVormingen("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Child<QLabel>(tab, "LNaam")->text(), S("Katrien Van Acker"));
    TDataSet& ds = *tab->CDSPersoneelVormingen();
    // The demo data give Katrien one training with two details; the counts and the "VTO_ID > 2"
    // filters below build on that data.
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(S("VTO_Heledag"))->AsInteger(), 1);
    EXPECT_EQ(Child<QComboBox>(tab, "CBDuurSessie")->currentText(), S("hele dag"));
    EXPECT_EQ(tab->CDSPersoneelVormDetail()->RecordCount(), 2);
    // The contract of a detail as its dates and institution.
    ASSERT_TRUE(tab->CDSPersoneelVormDetail()->Locate(S("VTD_ID"), 1));
    EXPECT_TRUE(tab->CDSPersoneelVormDetail()->FieldByName(S("VTD_DESC_DV"))->AsString().startsWith(S("01/09/2008 -  - ")))
        << tab->CDSPersoneelVormDetail()->FieldByName(S("VTD_DESC_DV"))->AsString().toStdString();

    // Each check refuses the post, leaves the row as typed and names its text.
    struct TCase
    {
        const char* Name;
        QDate Van;
        QDate Tot;
        int Sessies;
        int Flags;
        // In ten-thousandths, as the table stores it: 250000 is typed as 25 and read back as
        // 250000.
        int Bedrag;
        const char* Fout; // nullptr: accepted
    };
    // Each refused row breaks one rule, so its message can't come from another check. The accepted
    // ones mark the edges: equal dates pass where an end one day earlier doesn't, and 0 sessions
    // pass where -1 doesn't. Flag 1 is the "Ja" that demands an amount.
    const TCase cases[] = {
        {"zonder begin", {}, {2026, 12, 1}, 1, 0, 0, "Begindatum moet een waarde hebben."},
        {"zonder einde", {2026, 12, 1}, {}, 1, 0, 0, "Einddatum moet een waarde hebben."},
        {"einde voor begin", {2026, 12, 2}, {2026, 12, 1}, 1, 0, 0, "Begindatum moet kleiner zijn dan einddatum."},
        {"negatief aantal", {2026, 12, 1}, {2026, 12, 1}, -1, 0, 0, "Aantal volumes mag niet kleiner zijn dan 0."},
        {"ja zonder bedrag", {2026, 12, 1}, {2026, 12, 1}, 1, 1, 0,
         "U dient een bedrag in te vullen groter dan 0, voor deze keuze 'Ja'."},
        {"gelijke datums, 0 sessies", {2026, 12, 1}, {2026, 12, 1}, 0, 0, 0, nullptr},
        {"ja met bedrag", {2026, 12, 3}, {2026, 12, 4}, 2, 1, 250000, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Makes sure the last dialog belongs to this case and not to an earlier one.
        FDialogs.Clear();
        ASSERT_TRUE(tab->InsertRecord());
        // An invalid QVariant empties the field, so the check meets a missing date and not some
        // default that the new row may hold.
        ds.FieldByName(S("VTO_VAN"))->SetValue(c.Van.isValid() ? QVariant(c.Van) : QVariant());
        ds.FieldByName(S("VTO_TOT"))->SetValue(c.Tot.isValid() ? QVariant(c.Tot) : QVariant());
        ds.FieldByName(S("VTO_AANTALVOLUMES"))->SetAsInteger(c.Sessies);
        ds.FieldByName(S("VTO_FLAGS"))->SetAsInteger(c.Flags);
        ds.FieldByName(S("VTO_BEDRAGPERSONEEL"))->SetValue(c.Bedrag / 10000.0);
        ds.FieldByName(S("VTO_OMSCHRIJVING"))->SetAsString(S(c.Name));
        const bool posted = tab->PostRecord();
        if (c.Fout) {
            EXPECT_FALSE(posted);
            EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
            // A refusal must leave the new row open with its input, so the user can correct it.
            EXPECT_EQ(ds.State(), dsInsert);
            EXPECT_EQ(ds.FieldByName(S("VTO_OMSCHRIJVING"))->AsString(), S(c.Name));
            // The refused row is still in insert; it is dropped here so that the next case begins
            // with a row of its own.
            ASSERT_TRUE(tab->CancelRecord());
        } else {
            EXPECT_TRUE(posted) << FDialogs.Texts().join(S(" / ")).toStdString();
        }
    }
    // Just the two accepted cases may be in the table; the filter on VTO_ID leaves out the
    // trainings of the demo data.
    EXPECT_EQ(Rows(S("SELECT VTO_OMSCHRIJVING, VTO_AANTALVOLUMES, VTO_FLAGS, VTO_BEDRAGPERSONEEL FROM VORMING "
                     "WHERE VTO_PERSONEEL_FK = 1 AND VTO_ID > 2 ORDER BY VTO_ID")),
              (QStringList{"gelijke datums, 0 sessies|0|0|0", "ja met bedrag|2|1|250000"}));

    // Clearing "Ja" clears "Gedeeltelijk" and the amount; the choice of
    // length sets bit 2.
    ASSERT_TRUE(ds.Locate(S("VTO_OMSCHRIJVING"), S("ja met bedrag")));
    ASSERT_TRUE(tab->EditRecord());
    // The flags go from 1 to 3 with "Gedeeltelijk" (2), to 7 with the whole day (4), and to 4 when
    // "Ja" is cleared. Bits 1 and 2 go together, while the length, which has nothing to do with
    // payment, stays.
    Child<QCheckBox>(tab, "CBPersGedeeltelijk")->click();
    EXPECT_EQ(ds.FieldByName(S("VTO_FLAGS"))->AsInteger(), 3);
    Child<QComboBox>(tab, "CBDuurSessie")->setCurrentIndex(1);
    EXPECT_EQ(ds.FieldByName(S("VTO_FLAGS"))->AsInteger(), 7);
    Child<QCheckBox>(tab, "CBPersBetaalt")->click();
    EXPECT_EQ(ds.FieldByName(S("VTO_FLAGS"))->AsInteger(), 4);
    EXPECT_EQ(ds.FieldByName(S("VTO_BEDRAGPERSONEEL"))->AsFloat(), 0.0);
    EXPECT_FALSE(Child<QCheckBox>(tab, "CBPersGedeeltelijk")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(tab, "EDBedragPersoneel")->isEnabled());
    // The fiche cannot be left while its row is being edited.
    auto* tabs = Child<QTabWidget>(tab, "PCVorming");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Posting ends the edit, which is what lets the change to the second tab succeed further on.
    ASSERT_TRUE(tab->PostRecord());
    EXPECT_EQ(Rows(S("SELECT VTO_FLAGS, VTO_BEDRAGPERSONEEL FROM VORMING WHERE VTO_OMSCHRIJVING = 'ja met bedrag'")),
              QStringList{"4|0"});

    // A detail outside the teaching assignment never keeps the replacement
    // bits; the record actions work on the details behind their tab.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tab->MainDataSource()->DataSet(), tab->CDSPersoneelVormDetail());
    TDataSet& details = *tab->CDSPersoneelVormDetail();
    EXPECT_EQ(Child<TQumoDBgrid>(tab, "GRDetails")->VisibleColumns().value(0), S("VTD_DESC_DV"));
    ASSERT_TRUE(tab->InsertRecord());
    // A new detail starts outside the teaching assignment, so the replacement box is disabled
    // until the field becomes "+".
    EXPECT_EQ(details.FieldByName(S("VTD_INLESOPDRACHT"))->AsString(), S("-"));
    EXPECT_FALSE(Child<QCheckBox>(tab, "CBVervanging")->isEnabled());
    details.FieldByName(S("VTD_DIENSTVERBAND_FK"))->SetAsInteger(1);
    details.FieldByName(S("VTD_INLESOPDRACHT"))->SetAsString(S("+"));
    EXPECT_TRUE(Child<QCheckBox>(tab, "CBVervanging")->isEnabled());
    // Sets both replacement bits, 4 and 8, while the detail is inside the assignment; changing the
    // field back to "-" must bring the flags from 12 to 0.
    details.FieldByName(S("VTD_FLAGS"))->SetAsInteger(4 | 8);
    details.FieldByName(S("VTD_INLESOPDRACHT"))->SetAsString(S("-"));
    EXPECT_EQ(details.FieldByName(S("VTD_FLAGS"))->AsInteger(), 0);
    // The rule for "Ja" holds for a detail too. The refused row stays open, so filling in the
    // amount is enough for the next post to succeed.
    details.FieldByName(S("VTD_FLAGS"))->SetAsInteger(1);
    EXPECT_FALSE(tab->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("U dient een bedrag in te vullen groter dan 0, voor deze keuze 'Ja'."));
    details.FieldByName(S("VTD_BEDRAGSCHOOL"))->SetValue(75.5);
    ASSERT_TRUE(tab->PostRecord());
    // 75.5 is stored as 755000, and the flags hold just the 1 for "Ja", with nothing left of the
    // replacement bits.
    EXPECT_EQ(Rows(S("SELECT VTD_DIENSTVERBAND_FK, VTD_INLESOPDRACHT, VTD_FLAGS, VTD_BEDRAGSCHOOL FROM VORMINGDETAIL "
                     "JOIN VORMING ON VTO_ID = VTD_VORMING_FK WHERE VTO_OMSCHRIJVING = 'ja met bedrag'")),
              QStringList{"1|-|1|755000"});
}

TEST_F(VormingenTest, TheOverviewTakesItsPeriodFromTheSchoolYear)
{
    auto* overzicht = Open<TPSOverzichtVormingenForm>("TPSOverzichtVormingenForm");
    ASSERT_NE(overzicht, nullptr);
    // The work year is chosen; the institution comes from the list.
    EXPECT_EQ(Child<TQumoLookupEdit>(overzicht, "LESchooljaar")->GetLookupID(), Adminprefs::WerkJaarID());
    EXPECT_EQ(overzicht->BeginDatum(), QDate(2026, 9, 1));
    EXPECT_EQ(overzicht->EindDatum(), QDate(2027, 8, 31));
    auto* instelling = Child<TQumoLookupEdit>(overzicht, "LEInstelling");
    instelling->SetLookupID(1);
    auto* ophalen = Child<QAction>(overzicht, "AOphalen");
    ASSERT_TRUE(ophalen->isEnabled());
    ophalen->trigger();
    TDataSet& rows = *overzicht->CDSOverzicht();
    ASSERT_TRUE(rows.Active());
    // The institution is locked while the list is loaded, so the rows on screen and the choice
    // above them can't drift apart. "Leegmaken" closes the list and releases it again.
    EXPECT_FALSE(instelling->isEnabled());
    QStringList gezien;
    // Collects name and school amount in the order of the list, so the comparison checks the
    // sorting as well as the values.
    for (rows.First(); !rows.Eof(); rows.Next())
        gezien << rows.FieldByName(S("NAAMVOLLEDIG"))->AsString() + S("|")
                + QString::number(rows.FieldByName(S("VTD_BEDRAGSCHOOL"))->AsFloat());
    EXPECT_EQ(gezien, (QStringList{"Van Acker Katrien|120", "De Wilde Bart|35"}));

    QStringList sent;
    // The hook copies the parameters handed to the report, which lets the test check them apart
    // from the text of the PDF. The lambda writes to a local of this test, so it may not be called
    // after the test ends.
    overzicht->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    const QString pdf = FConfig.filePath(S("vormingen.pdf"));
    overzicht->ReportExport(QString(), S("PDF"), pdf, false);
    // The dates go to the report as day/month/year text, together with the chosen institution.
    EXPECT_TRUE(sent.contains(S("begindatum=01/09/2026")) && sent.contains(S("einddatum=31/08/2027"))
                && sent.contains(S("IS_ID=1")))
        << sent.join(S(", ")).toStdString();
    // Reads the text back out of the file, so an empty or half-written PDF would fail here.
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("EHBO opfrissing")));

    Child<QAction>(overzicht, "ALeegmaken")->trigger();
    EXPECT_FALSE(rows.Active());
    EXPECT_TRUE(instelling->isEnabled());
}

// Point and comma give the same amount: both forms of 12,50 are 125000 ten-thousandths. Blank text
// is 0, but text that isn't a number gives -1 (raw -10000), so a caller can tell "nothing filled
// in" from "unreadable". No fixture is needed, as the function works on its argument alone.
TEST(VormingenInGroep, AmountsAreReadWithAPointAsComma)
{
    using Frmvormingeningroep::LeesBedrag;
    struct TCase
    {
        const char* Text;
        qint64 Raw;
    } cases[] = {{"12.50", 125000}, {"12,50", 125000}, {"7", 70000}, {"", 0}, {"  ", 0}, {"twaalf", -10000}};
    for (const TCase& c : cases)
        EXPECT_EQ(LeesBedrag(S(c.Text)), Currency::FromRaw(c.Raw)) << c.Text;
}

TEST_F(VormingenTest, TheTrainingInGroupGivesTheTickedStaffTheTraining)
{
    auto* groep = Open<TVormingenInGroepForm>("TVormingenInGroepForm");
    ASSERT_NE(groep, nullptr);
    Child<TQumoLookupEdit>(groep, "LEInstelling")->SetLookupID(1);
    Child<QAction>(groep, "AOphalen")->trigger();
    // The job number appears once "AOphalen" has fetched the staff; the ticks are kept in that
    // job's JOBDATA rows.
    const int jobID = groep->JobID();
    ASSERT_GT(jobID, 0);
    // All three staff members of the institution start unticked.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_BOOLEAN1 FROM JOBDATA WHERE J_JOBTYPE = 487 ORDER BY J_INTEGER1")),
              (QStringList{"1|-", "2|-", "6|-"}));
    // Select all goes to the server once; the tick column is the job's.
    Child<QAction>(groep, "ASelectieAlles")->trigger();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 487 AND J_BOOLEAN1 = '+'")), QStringList{"3"});
    TDataSet& staff = *groep->CDSPersoneel();
    // Takes staff member 6 out again after "select all", leaving 1 and 2. The post brings the
    // change to the job, which the granting below reads.
    ASSERT_TRUE(staff.Locate(S("PS_ID"), 6));
    staff.Edit();
    staff.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    staff.Post();

    auto* toekennen = Child<QAction>(groep, "AToekennen");
    // The ticks alone aren't enough: the action waits for the fields of the training itself.
    EXPECT_FALSE(toekennen->isEnabled());
    Typing::Type(Child<QLineEdit>(groep, "DEVan"), S("05/01/2027"));
    Typing::Type(Child<QLineEdit>(groep, "DETot"), S("06/01/2027"));
    Typing::Type(Child<QLineEdit>(groep, "EDAantalSessies"), S("2"));
    Child<QComboBox>(groep, "CBDuurSessie")->setCurrentIndex(1);
    Typing::Type(Child<QLineEdit>(groep, "EDOmschrijving"), S("Studiedag ICT"));
    // Checking "Betaalt" opens the amount field, which is needed before anything can be typed
    // there.
    Child<QCheckBox>(groep, "CBBetaalt")->setChecked(true);
    EXPECT_TRUE(Child<QLineEdit>(groep, "EDBedrag")->isEnabled());
    Typing::Type(Child<QLineEdit>(groep, "EDBedrag"), S("twaalf"));
    // An unreadable amount doesn't disable the action; it is refused when triggered, and the count
    // of 2 shows that no training was added.
    ASSERT_TRUE(toekennen->isEnabled());
    toekennen->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("\"Bedrag\" moet een getal zijn."));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM VORMING")), QStringList{"2"});

    Typing::Type(Child<QLineEdit>(groep, "EDBedrag"), S("12.50"));
    toekennen->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("De vormingen zijn toegekend aan de geselecteerde personeelsleden."));
    // Two ticked staff members, each with a detail per active contract.
    EXPECT_EQ(Rows(S("SELECT VTO_PERSONEEL_FK, VTO_VAN, VTO_AANTALVOLUMES, VTO_FLAGS, VTO_BEDRAGPERSONEEL, "
                     "VTO_OMSCHRIJVING, (SELECT COUNT(*) FROM VORMINGDETAIL WHERE VTD_VORMING_FK = VTO_ID) "
                     "FROM VORMING WHERE VTO_ID > 2 ORDER BY VTO_PERSONEEL_FK")),
              (QStringList{"1|2027-01-05|2|5|125000|Studiedag ICT|1", "2|2027-01-05|2|5|125000|Studiedag ICT|1"}));

    // After "Leegmaken" the screen holds no job and sends nothing.
    Child<QAction>(groep, "ALeegmaken")->trigger();
    EXPECT_EQ(groep->JobID(), -1);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 487")), QStringList{"0"});
    // The table stays at 4 rows: the two of the demo data and the two just granted.
    toekennen->trigger();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM VORMING")), QStringList{"4"});
    // An empty amount is sent as 0, not as -1.
    Child<QAction>(groep, "AOphalen")->trigger();
    Child<QCheckBox>(groep, "CBBetaalt")->setChecked(false);
    EXPECT_EQ(groep->JobWaarden().value(10).toDouble(), 0.0);
    // Sessions are whole numbers, so "1,5" must raise an error and not be cut off to 1.
    Typing::Type(Child<QLineEdit>(groep, "EDAantalSessies"), S("1,5"));
    EXPECT_THROW(groep->JobWaarden(), std::exception);
    // The number is taken before closing; afterwards no row of this job may be left, just as after
    // "Leegmaken".
    const int tweede = groep->JobID();
    groep->CloseForm();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(tweede)), QStringList{"0"});
}

// The sizes fit columns from the rounded square root and as many rows as needed: 10 pictures give
// 3 columns and 4 rows, 7 give 3 and 3. Without pictures the grid still has one cell.
TEST(PersoneelFoto, ThePictureGridHoldsEveryPicture)
{
    using Frmpersoneelfoto::FotoGridMaat;
    struct TCase
    {
        int Aantal, Cols, Rows;
    } cases[] = {{10, 3, 4}, {1, 1, 1}, {0, 1, 1}, {4, 2, 2}, {7, 3, 3}};
    for (const TCase& c : cases) {
        EXPECT_EQ(FotoGridMaat(c.Aantal).Cols, c.Cols) << c.Aantal;
        EXPECT_EQ(FotoGridMaat(c.Aantal).Rows, c.Rows) << c.Aantal;
    }
    // The comparison ignores case, and the photo folder counts as inside itself even without its
    // closing slash. A shared beginning isn't enough: "fotosextra" starts like "fotos" but is
    // another folder.
    EXPECT_TRUE(Frmpersoneelfoto::InFotoMap(S("/data/fotos/klas1"), S("/data/Fotos/")));
    EXPECT_TRUE(Frmpersoneelfoto::InFotoMap(S("/data/fotos"), S("/data/fotos/")));
    EXPECT_FALSE(Frmpersoneelfoto::InFotoMap(S("/data/andere"), S("/data/fotos/")));
    EXPECT_FALSE(Frmpersoneelfoto::InFotoMap(S("/data/fotosextra"), S("/data/fotos/")));
}

TEST_F(VormingenTest, PicturesAreGivenToStaffByDoubleClickAndByDragging)
{
    WritePicture(S("KVA.jpg"));
    WritePicture(S("nieuw.jpg"));
    WritePicture(S("sub/andere.jpeg"));
    // A stored name that climbs out of the photo folder counts as none.
    FServer.Session()->Exec(S("UPDATE PERSONEEL SET PS_FOTO = '../KVA.jpg' WHERE PS_ID = 6"));
    auto* fotos = Open<TPersoneelFotoForm>("TPersoneelFotoForm");
    ASSERT_NE(fotos, nullptr);
    EXPECT_EQ(fotos->Map(), Adminprefs::FotoMap());
    Child<TQumoLookupEdit>(fotos, "LEInstelling")->SetLookupID(1);
    ASSERT_TRUE(fotos->CDSPersoneel()->Active());
    // The entries read "file=owner", with nothing after the sign for a free picture. The picture
    // in "sub" isn't listed, because the screen shows one folder at a time.
    EXPECT_EQ(fotos->Fotos(), (QStringList{"KVA.jpg=Katrien Van Acker", "nieuw.jpg="}));
    // Two pictures make one column of two rows, so cell (0, 1) used below is the second picture,
    // nieuw.jpg.
    EXPECT_EQ(fotos->FotoGrid()->ColCount(), 1);
    EXPECT_EQ(fotos->FotoGrid()->RowCount(), 2);

    // A drop from the picture grid onto Bart De Wilde stores his photo.
    std::unique_ptr<QMimeData> data(fotos->FotoDragData(fotos->FotoGrid()->CellRect(0, 1).center()));
    ASSERT_NE(data, nullptr);
    TQumoDBgrid* grid = fotos->PersoneelGrid();
    ASSERT_TRUE(fotos->CDSPersoneel()->Locate(S("PS_ID"), 2));
    // RecNo counts from 1 and the rows of the model from 0, hence the minus one.
    const QPoint bart = grid->visualRect(grid->model()->index(fotos->CDSPersoneel()->RecNo() - 1, 0)).center();
    // Moves the current row away from Bart, so the drop has to find him by the point it is given
    // and not by the row that happens to be current.
    fotos->CDSPersoneel()->First();
    ASSERT_TRUE(fotos->DropOpPersoneel(data.get(), bart));
    // No dialog may appear, neither a question nor an error, for a free picture dropped on him.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(Rows(S("SELECT PS_FOTO FROM PERSONEEL WHERE PS_ID = 2")), QStringList{"nieuw.jpg"});
    EXPECT_EQ(fotos->Fotos(), (QStringList{"KVA.jpg=Katrien Van Acker", "nieuw.jpg=Bart De Wilde"}));

    // Katrien takes the new picture: her old one is free again.
    ASSERT_TRUE(fotos->CDSPersoneel()->Locate(S("PS_ID"), 1));
    // Katrien is the current row and nieuw.jpg, now Bart's, the current cell; KenFotoToe joins the
    // two. The picture then shows Katrien as its owner in place of Bart.
    fotos->FotoGrid()->MoveTo(0, 1);
    fotos->KenFotoToe();
    EXPECT_EQ(fotos->Fotos(), (QStringList{"KVA.jpg=", "nieuw.jpg=Katrien Van Acker"}));
    EXPECT_EQ(Rows(S("SELECT PS_FOTO FROM PERSONEEL WHERE PS_ID = 1")), QStringList{"nieuw.jpg"});

    // The list mode: file and owner, a header row.
    fotos->SetShowPictures(false);
    EXPECT_EQ(fotos->FotoGrid()->ColCount(), 2);
    // Two pictures and the header make 3 rows. Row 2 is therefore picture 1, and the header row
    // has no picture, which is -1.
    EXPECT_EQ(fotos->FotoGrid()->RowCount(), 3);
    EXPECT_EQ(fotos->FotoGrid()->FixedRows(), 1);
    EXPECT_EQ(fotos->FotoIndex(0, 2), 1);
    EXPECT_EQ(fotos->FotoIndex(0, 0), -1);

    // A folder below the photo folder gives no warning, another one does.
    FDialogs.Clear();
    fotos->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("sub")));
    EXPECT_EQ(FDialogs.Count(), 0);
    // Names are kept relative to the photo folder and not to the folder shown, so the subfolder is
    // part of the name.
    EXPECT_EQ(fotos->Fotos(), QStringList{"sub/andere.jpeg="});
    // This is the parent of the photo folder, so pictures chosen there can't be named from within
    // it; one warning is expected.
    fotos->SetMap(FConfig.path());
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Opgelet! Het geselecteerde pad van de foto's komt niet")));
}

TEST_F(VormingenTest, TheTransferRunsReportEveryStaffMemberAndTheirCounts)
{
    // In the order of the list: Lies has no photo, Bart's file is missing,
    // Katrien's photo is in the folder (Sofie works in the other school).
    WritePicture(S("KVA.jpg"));
    auto* transfer = Open<TPersoneelFotoInKastForm>("TPersoneelFotoInKastForm");
    ASSERT_NE(transfer, nullptr);
    transfer->InstellingLookup()->SetLookupID(1);
    Child<QAction>(transfer, "AOphalen")->trigger();
    ASSERT_TRUE(transfer->CDSPersoneel()->Active());
    // Fetching the list writes these four lines first; the later check skips them with mid(4) to
    // reach the lines of the run itself.
    EXPECT_EQ(transfer->Meldingen().mid(0, 4),
              (QStringList{"[I] Kastnaam foto's: PFOTO", "[I] Kastnaam foto's OK", "[I] Fotomap: " + Adminprefs::FotoMap(),
                           "[I] Aantal personeel records: 3"}));
    auto* naarKast = Child<QAction>(transfer, "ANaarKast");
    ASSERT_TRUE(naarKast->isEnabled());
    naarKast->trigger();
    QStringList lines = transfer->Meldingen().mid(4);
    EXPECT_EQ(lines.value(0), S("--- ") + QString(76, QLatin1Char('-')));
    EXPECT_EQ(lines.mid(1, 2), (QStringList{"[I] Start foto's naar kast", "[I] Check fotomap OK"}));
    // The number is the place in the list and not the staff ID: Katrien has PS_ID 1 but is
    // reported as "Personeel 3".
    EXPECT_TRUE(lines.contains(S("[W] Personeel 1 - Geen foto toegekend aan personeelslid")));
    EXPECT_TRUE(lines.contains(S("[E] Personeel 2 - Foto niet gevonden in fotomap")));
    EXPECT_TRUE(lines.contains(S("[I] Personeel 3 - Foto werd met success naar de kast gekopieerd")))
        << lines.join(S("\n")).toStdString();
    // The statistics close the report, and the counts add up to the total: 1 copied, 0 failed, 1
    // without photo and 1 missing from the folder make 3.
    EXPECT_EQ(lines.mid(lines.size() - 6),
              (QStringList{"[I] Statistieken:", "[I] Naar kast gekopieerd. . . . . . .: 1",
                           "[I] Fout tijdens kopieeren naar kast.: 0", "[I] Personeel zonder foto  . . . . . .: 1",
                           "[I] Foto personeel niet in fotomap . .: 1", "[I] Totaal  . . . . . . . . . . . . .: 3"}));

    // Back from the cabinet: Bart's photo comes into the photo folder.
    Child<QAction>(transfer, "AUitKast")->trigger();
    lines = transfer->Meldingen();
    EXPECT_TRUE(lines.contains(S("[I] Start foto's uit kast")));
    EXPECT_TRUE(lines.contains(S("[W] Personeel 1 - Geen foto toegekend aan personeelsid")));
    // Now 2 are copied, because the cabinet holds Bart's photo, which the folder lacked, as well
    // as Katrien's; with the 1 without photo that makes 3 again.
    EXPECT_EQ(lines.mid(lines.size() - 6),
              (QStringList{"[I] Statistieken:", "[I] Naar fotomap gekopieerd . . . . . . .: 2",
                           "[I] Fout tijdens kopieeren naar fotomat .: 0",
                           "[I] Personeel zonder foto  . . . . . . . .: 1",
                           "[I] Foto personeel niet in kast. . . . . .: 0",
                           "[I] Totaal  . . . . . . . . . . . . . . .: 3"}))
        << lines.join(S("\n")).toStdString();
    // The file itself is checked too, since the report could count a copy that never reached the
    // folder.
    EXPECT_TRUE(QFile::exists(QDir(Adminprefs::FotoMap()).filePath(S("BDW.jpg"))));
}
