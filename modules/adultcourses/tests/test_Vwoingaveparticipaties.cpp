// The attendance model: the absence codes of an institution loaded from
// their rows, looked up by character and counted into the summary, the
// attendance that belongs to a lesson moment and a participant's career
// periods.

#include "Vwoingaveparticipaties.h"

#include "pupils/Osplesmoment.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

using Vwoingaveparticipaties::TVWOAfwezigheidsCode;
using Vwoingaveparticipaties::TVWOAfwezigheidsCodeList;
using Vwoingaveparticipaties::TLessen;
using Vwoingaveparticipaties::TLesItem;
using Vwoingaveparticipaties::TCursisten;
using Vwoingaveparticipaties::TCursistItem;
using Vwoingaveparticipaties::TParticipatie;
using Vwoingaveparticipaties::TParticipaties;
using Vwoingaveparticipaties::TLoopbaanPeriodes;

namespace {

// One row of the code table as the tests write it. The rows are brace-initialised, so the order of
// the fields is the order of the values in each test's list.
struct TCodeRij
{
    int ID;
    const char* Code;
    const char* Omschrijving;
    int Kleur;
    const char* Status;
};

// Builds the dataset in memory and adds the rows in the order given, which is the load order that
// the lookup tests rely on. It defines the fields before CreateDataSet, so each call gets a fresh
// TDataSet: the reload test uses a second one instead of refilling the first.
void VulCodes(TDataSet& codes, std::initializer_list<TCodeRij> rijen)
{
    codes.FieldDefs().Add(S("VAC_ID"), TFieldType::ftInteger);
    codes.FieldDefs().Add(S("VAC_CODE"), TFieldType::ftString, 1);
    codes.FieldDefs().Add(S("VAC_OMSCHRIJVING"), TFieldType::ftString, 80);
    codes.FieldDefs().Add(S("VAC_KLEUR"), TFieldType::ftInteger);
    codes.FieldDefs().Add(S("VAC_FLAGS"), TFieldType::ftInteger);
    codes.FieldDefs().Add(S("ParticStatus"), TFieldType::ftString, 30);
    codes.CreateDataSet();
    for (const TCodeRij& rij : rijen) {
        codes.Append();
        codes.FieldByName(S("VAC_ID"))->SetValue(rij.ID);
        codes.FieldByName(S("VAC_CODE"))->SetValue(S(rij.Code));
        codes.FieldByName(S("VAC_OMSCHRIJVING"))->SetValue(S(rij.Omschrijving));
        codes.FieldByName(S("VAC_KLEUR"))->SetValue(rij.Kleur);
        // The flags are 0 in every row, so what these tests see of a code's kind comes from
        // ParticStatus.
        codes.FieldByName(S("VAC_FLAGS"))->SetValue(0);
        codes.FieldByName(S("ParticStatus"))->SetValue(S(rij.Status));
        codes.Post();
    }
}

} // namespace

// Rows 1 and 2 differ just in the case of their letter. All six rows stay in the list, but a
// lookup by 'a' or by 'A' ends at ID 2, the later row, so row 1 can no longer be reached through
// its character.
TEST(VwoAfwezigheidsCodes, LoadLooksUpByCapitalWithTheLaterCodeWinning)
{
    TDataSet rows;
    VulCodes(rows, {{1, "a", "Aanwezig klein", 100, "AANWEZIG"},
                    {2, "A", "Aanwezig", 200, "AANWEZIG"},
                    {3, "", "Leeg", 300, ""},
                    {4, "G", "Gewettigd", 400, "VERANTW_AFWEZIG"},
                    {5, "O", "Ongewettigd", 500, "AFWEZIG"},
                    {6, "L", "Laat", 600, "aanwezig"}});
    TVWOAfwezigheidsCodeList list;
    list.LoadFromDataset(&rows);
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list.GetC(2)->FCode, QLatin1Char(' ')); // an empty code loads as a blank

    // ID 3 has an empty code and is found by asking for a blank. VERANTW_AFWEZIG sets the
    // justified flag and AFWEZIG the unjustified one; AANWEZIG sets neither.
    const struct
    {
        char Asked;
        int ID; // -1: none
        bool Gewettigd;
        bool Ongewettigd;
    } cases[] = {{'a', 2, false, false}, {'A', 2, false, false}, {' ', 3, false, false}, {'g', 4, true, false},
                 {'O', 5, false, true},  {'l', 6, false, false}, {'Z', -1, false, false}};
    for (const auto& c : cases) {
        // Puts the character asked for in the failure message, since every case runs through the
        // same expectations.
        SCOPED_TRACE(std::string(1, c.Asked));
        const TVWOAfwezigheidsCode* code = list.FindCode(QLatin1Char(c.Asked));
        EXPECT_EQ(list.ValidCode(QLatin1Char(c.Asked)), c.ID != -1);
        // Without a code there is nothing to compare, so the case ends here, before the pointer is
        // used.
        if (c.ID == -1) {
            EXPECT_EQ(code, nullptr);
            continue;
        }
        // The ASSERT form leaves the test on a null pointer; with EXPECT the next line would
        // dereference it.
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->FID, c.ID);
        EXPECT_EQ(code->FGewettigd, c.Gewettigd);
        EXPECT_EQ(code->FOngewettigd, c.Ongewettigd); // compared exactly: "aanwezig" is no status
        EXPECT_EQ(list.CodeColor(QLatin1Char(c.Asked)), code->FKleur);
    }
    EXPECT_EQ(list.CodeStatus(QLatin1Char('A')), S("AANWEZIG"));

    // a reload drops the old table
    TDataSet andere;
    // The new table shares no letter with the first, so finding 'A' after the second load would
    // mean that old entries survived in the lookup.
    VulCodes(andere, {{9, "Z", "Ziek", 900, "VERANTW_AFWEZIG"}});
    list.LoadFromDataset(&andere);
    EXPECT_EQ(list.FindCode(QLatin1Char('A')), nullptr);
    ASSERT_NE(list.FindCode(QLatin1Char('z')), nullptr);
    EXPECT_EQ(list.FindCode(QLatin1Char('z'))->FID, 9);
}

// A character without a code must still give the callers a usable value: a colour, an empty text
// or the letter X, never an error. The one code K is built by hand, because VulCodes writes no KBI
// or department columns.
TEST(VwoAfwezigheidsCodes, AnUnknownCharacterHasTheWindowColourNoStatusAndKbiX)
{
    TVWOAfwezigheidsCodeList list;
    TVWOAfwezigheidsCode* code = list.AddCode();
    // The character is assigned after AddCode has returned, so a lookup index filled inside
    // AddCode would miss this code.
    code->FCode = QLatin1Char('K');
    code->FCodeKBI = S("Q1");
    code->FCodeDepartement = S("DEP");
    EXPECT_EQ(list.CodeColor(QLatin1Char('?')), TOSPAfwezigheidsCodeList::WindowColor());
    EXPECT_EQ(list.CodeStatus(QLatin1Char('?')), QString());
    EXPECT_EQ(list.DepartementCode(QLatin1Char('?')), QString());
    EXPECT_EQ(list.KBICode(QLatin1Char('?')), QLatin1Char('X'));
    // FCodeKBI holds the text "Q1" while KBICode returns a single character, the first one. The
    // lower-case 'k' finds the code K, as in FindCode.
    EXPECT_EQ(list.KBICode(QLatin1Char('k')), QLatin1Char('Q'));
    EXPECT_EQ(list.DepartementCode(QLatin1Char('K')), S("DEP"));
}

// The counts live in FAantal of each code and are raised by the caller; the list just adds them
// up. Late has the status AANWEZIG, so 7 + 1 gives 8 present. Eleven codes for 12 participants
// leave 12 - 11 = 1 not filled in. N is loaded but stays at 0 and therefore gets no line.
TEST(VwoAfwezigheidsCodes, TheSummaryCountsLateAsPresentAndTheRestAsNotFilledIn)
{
    TDataSet rows;
    VulCodes(rows, {{1, "A", "Aanwezig", 0, "AANWEZIG"},
                    {2, "L", "Te laat", 0, "AANWEZIG"},
                    {3, "G", "Gewettigd", 0, "VERANTW_AFWEZIG"},
                    {4, "O", "Ongewettigd", 0, "AFWEZIG"},
                    {5, "N", "Niet gebruikt", 0, "AANWEZIG"}});
    TVWOAfwezigheidsCodeList list;
    list.LoadFromDataset(&rows);
    list.ResetAantallen();
    // With every count at 0 the result is an empty text, not a summary that reports 12
    // participations as not filled in.
    EXPECT_EQ(list.GetAantallenPerCodeString(12), QString()); // nothing counted

    // 12 participants: 7 present, 1 late, 1 justified, 2 unjustified, 1 without code
    const QString codes = S("AAAAAAALGOO");
    // Each character raises the counter of its own code: seven times A, then L, G and twice O.
    // FindCode is dereferenced unchecked, so the string may hold just letters that are in the
    // table.
    for (QChar c : codes)
        ++list.FindCode(c)->FAantal;
    EXPECT_EQ(list.GetAantallenPerCodeString(12),
              S("A: 7\r\nL: 1\r\nG: 1\r\nO: 2\r\n------------------------------\r\n"
                "Aanwezig: 8\r\nGewettigd afwezig: 1\r\nOngewettigd afwezig: 2\r\n"
                "Niet ingevulde participaties: 1"));

    // Resetting clears the counters and the summary is empty again, so a second count does not add
    // to the first.
    list.ResetAantallen();
    EXPECT_EQ(list.GetAantallenPerCodeString(12), QString());
}

// Five lessons around one requested lesson, each differing in one respect, show which attendance
// is chosen in an open class. The participant's own identifiers are then changed step by step to
// switch off one preference at a time.
TEST(VwoParticipaties, TheAttendanceOfALessonMoment)
{
    TLessen lessen;
    // Creates a lesson of three hours. The two middle numbers are compared with the participant's
    // FIMVID and FVMVID; date and start hour decide whether two lessons coincide.
    const auto les = [&lessen](int id, int imv, int vmv, QDate datum, QTime van) {
        TLesItem* item = lessen.Add();
        item->FVWLID = id;
        item->FIMVID = imv;
        item->FVMVID = vmv;
        item->fdatum = datum;
        item->fvanuur = van;
        item->ftotuur = van.addSecs(3600 * 3);
        return item;
    };
    const QDate dag(2028, 10, 4);
    // The requested lesson belongs to neither of the participant's own variants, so it can be
    // returned for an open class just as the last resort.
    TLesItem* gevraagd = les(10, 1, 100, dag, QTime(18, 0));
    // Same date and hour, but with identifiers that match nothing of the participant: it must
    // never be chosen.
    TLesItem* andereVariant = les(11, 2, 200, dag, QTime(18, 0));
    TLesItem* eigenVariant = les(12, 3, 300, dag, QTime(18, 0));
    TLesItem* eigenModule = les(13, 4, 400, dag, QTime(18, 0));
    // Carries the same identifiers as the lesson before it but starts an hour later, so a search
    // that ignored the hour could pick it by mistake.
    TLesItem* ander = les(14, 4, 400, dag, QTime(19, 0));

    TCursisten cursisten;
    TCursistItem* cursist = cursisten.Add();
    cursist->FLLID = 7;
    // These two values come from different lessons on purpose: 4 points to eigenModule and 300 to
    // eigenVariant. That makes it visible which of the two has priority.
    cursist->FIMVID = 4;
    cursist->FVMVID = 300;
    // Both the pointer and the identifier of the lesson are filled in, because an attendance
    // carries the two separately. The link to the participant is not set here; Add does that, as
    // is checked further down.
    const auto voeg = [cursist](TLesItem* item) {
        TParticipatie* p = cursist->fParticipaties->Add();
        p->FLes = item;
        p->FLesID = item->FVWLID;
        return p;
    };
    TParticipatie* pGevraagd = voeg(gevraagd);
    voeg(andereVariant);
    TParticipatie* pVariant = voeg(eigenVariant);
    TParticipatie* pModule = voeg(eigenModule);
    voeg(ander);

    // A reference to the participant's own list, not a copy, so the later changes of FIMVID and
    // FVMVID are taken into account by the next call.
    const TParticipaties& lijst = *cursist->fParticipaties;
    // A null lesson is accepted and gives no attendance.
    EXPECT_EQ(lijst.GetParticipatieVoorLes(nullptr, false), nullptr);
    // Without the open class flag the lesson is matched directly, although the participant has
    // better fitting lessons at the same hour.
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, false), pGevraagd);
    // open class: the own organised module variant at the same date and hour wins
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, true), pModule);
    // No lesson has 99, so the first preference drops out and 300 selects lesson 12.
    cursist->FIMVID = 99; // then the own module variant
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, true), pVariant);
    // Now neither identifier matches a lesson, and the search falls back on lesson 10 itself.
    cursist->FVMVID = 999; // then the lesson itself
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, true), pGevraagd);
    EXPECT_EQ(pModule->FCursist, cursist);

    // Both parts of the key must match: participant 7 has lesson 12, while participant 8 does not
    // exist and gives null, just as an unknown lesson does below.
    EXPECT_EQ(cursisten.SearchParticipatie(7, 12), pVariant);
    EXPECT_EQ(cursisten.SearchParticipatie(8, 12), nullptr);
    EXPECT_EQ(lijst.FindlesParticipatie(99), nullptr);

    gevraagd->FAfkorting = S("SPA1");
    gevraagd->FModuleCode = S("M1");
    gevraagd->FModuleomschrijving = S("Spaans");
    EXPECT_EQ(gevraagd->DisplayName(), S("SPA1 04/10/2028 18:00"));
    // While FLC is empty the display name ends at the hour, without a trailing blank; once filled
    // in, it is appended after a space.
    gevraagd->FLC = S("SM");
    EXPECT_EQ(gevraagd->DisplayName(), S("SPA1 04/10/2028 18:00 SM"));
    EXPECT_EQ(gevraagd->GetModuleOmschrijving(), S("SPA1 M1 Spaans"));
}

// One period from 1 to 30 September in variant 5 is probed on both boundary days and one day
// outside each. The last case lies within the period but asks for variant 6: a career exists on
// that date, yet not in that variant.
TEST(VwoLoopbaanPeriodes, BothEndsOfAPeriodAreCovered)
{
    TLoopbaanPeriodes periodes;
    periodes.Add(QDate(2028, 9, 1), QDate(2028, 9, 30), 5);
    const struct
    {
        QDate Datum;
        int VMV;
        bool OpDatum;
        bool InVMV;
    } cases[] = {{QDate(2028, 9, 1), 5, true, true},     {QDate(2028, 9, 30), 5, true, true},
                 {QDate(2028, 8, 31), 5, false, false},  {QDate(2028, 10, 1), 5, false, false},
                 {QDate(2028, 9, 15), 6, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Datum.toString().toStdString());
        EXPECT_EQ(periodes.HasLoopbaanOpDatum(c.Datum), c.OpDatum);
        EXPECT_EQ(periodes.HasLoopbaanOpDatumInVMV(c.VMV, c.Datum), c.InVMV);
    }
}

// --- the class-wise attendance entry on the demo school ---------------------------------
// Class ENG-1-MA (99661) of CVO Zonnedal in March 2029: lessons on 9 March,
// 10 March at 18:00 and at 19:00, 16 March in both organised module variants
// at the same hours and a distance lesson on 23 March. Bram Declercq enrolled
// on 10 March at 19:00 for both variants from that day; Tom Bogaert follows
// both variants from 1 March, Ines Ceulemans only ENG1-A. On 9 March Tom was
// present ("X") and Ines absent with notice ("V").

#include "Dlgvwoingaveparticipaties.h"
#include "Frmbrowsevwoparticipatieklassen.h"
#include "Frmvwooverzichtparticipaties.h"
#include "Regadultcourses.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QLabel>
#include <QListWidget>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QKeyEvent>

namespace {

// Keys of rows in the demo school, used to locate the institution and the class and to recognise a
// participant. They have to follow the demo data when that changes.
constexpr int cCentrum = 7701;
constexpr int cKlas = 99661;
constexpr int cBogaert = 97402;

// Drives the attendance screens as a user would: open the class list, follow its link to the
// overview, enter codes in the modal dialog, then compare the grid and the database. The helpers
// keep those two views apart: Codes reads the form, Opgeslagen reads the tables.
class VwoParticipatiesTest : public TModuleTest
{
protected:
    VwoParticipatiesTest() : TModuleTest("VwoParticipatiesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The tests open forms by class name, so the module's forms must be registered before the
        // first test body runs.
        Regadultcourses::RegisterForms(FormManager());
        // Fixes the work date inside the demo period, so that code reading it does not depend on
        // the day the tests run.
        Adminprefs::WerkDatum() = QDateTime(QDate(2029, 3, 5), QTime(9, 0));
    }

    void TearDown() override
    {
        // Collects the forms first, since deleting one may change the manager's list while it is
        // being walked. A QPointer becomes null when its form goes away together with another, and
        // deleting null does nothing. The forms go before the base class takes down the rest.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The class list as its menu entry opens it, on the class.
    TBrowseVWOKlasForm* OpenKlassen(const char* className)
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(className)); });
        auto* klassen = dynamic_cast<TBrowseVWOKlasForm*>(form);
        // An EXPECT with an explicit return, because the ASSERT macros return void and cannot be
        // used in a function that returns a pointer. The message shows the dialog texts, which may
        // tell why the form did not open.
        EXPECT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!klassen)
            return nullptr;
        // The institution is chosen before the class, as the master of the browser. A class list
        // without a master source skips this step.
        if (klassen->MasterBrowserSource()) {
            EXPECT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        }
        EXPECT_TRUE(klassen->CDSBrowse()->Locate(S("VWK_ID"), cKlas));
        return klassen;
    }

    // The attendance of the class in March and April 2029 (the period of
    // today's month would show none).
    TVWOOverzichtParticipatiesForm* Open()
    {
        TBrowseVWOKlasForm* klassen = OpenKlassen("TBrowseVWOHulpschermenKlassenForm");
        if (!klassen)
            return nullptr;
        auto* form = dynamic_cast<TVWOOverzichtParticipatiesForm*>(klassen->OpenDefaultFormLink());
        EXPECT_NE(form, nullptr);
        if (form) {
            // Checked before the filter is set: the period the form opens with holds no lessons,
            // and the form says so instead of failing.
            EXPECT_EQ(form->LeegTekst(), S("Er werden geen lessen gevonden in de opgegeven periode"));
            // Sets the filter fields; -1 leaves a choice open. The click that follows applies
            // them, so both steps are needed.
            form->ZetFilter(-1, -1, QDate(2029, 3, 1), QDate(2029, 5, 31));
            form->findChild<QPushButton*>(S("BFilter"))->click();
        }
        return form;
    }

    // The grid's codes: per participant the lesson cells, "." for a grey
    // cell, "_" for an empty one.
    static QStringList Codes(TVWOOverzichtParticipatiesForm* form)
    {
        QStringList rows;
        QTableWidget* grid = form->Grid();
        for (int r = 0; r < grid->rowCount(); ++r) {
            QString row = grid->item(r, 1)->text() + S(":");
            for (int c = form->EersteLesKolom(); c < grid->columnCount(); ++c) {
                // Grid row r is read together with participant r, and lesson column c with
                // attendance c - EersteLesKolom(). The helper relies on the grid and the lists
                // having the same order.
                const TParticipatie* p = form->Cursisten().GetCursist(r)->fParticipaties->GetParticipatie(
                    c - form->EersteLesKolom());
                const QString text = grid->item(r, c)->text();
                // Whether the cell may be edited is tested first, so a grey cell shows as "."
                // whatever its text. "V___._" thus reads: code V in the first lesson, the fifth
                // closed, the others open and empty.
                row += !p->fCanEdit ? S(".") : text.isEmpty() ? S("_") : text;
            }
            rows << row;
        }
        return rows;
    }

    // Runs the entry of the lesson column with the dialog handed to `act`.
    void VoerIn(TVWOOverzichtParticipatiesForm* form, int les,
                std::function<void(TTVWOIngaveParticipatiesDlg&)> act)
    {
        // The handler is registered before the entry starts, because VoerIn shows a modal dialog
        // and `act` has to run while it is open. It must end with accept or reject; the caller
        // checks the result after this function returns.
        Modaldialogs::OnModal<TTVWOIngaveParticipatiesDlg>(act);
        Qumodlg::RunAction([&] { form->VoerIn(les); });
    }

    QStringList Opgeslagen()
    {
        // Reads the stored codes straight from the database as lesson|participant|code, for
        // instance "99661|97402|X". The sort order makes the whole list comparable, so an
        // unexpected extra row shows up as well.
        return Rows(S("SELECT VWP_LES_FK, VWP_LEERLING_FK, VAC_CODE FROM VWOPARTICIPATIE "
                      "JOIN VWOAFWEZIGHEIDSCODE ON VAC_ID = VWP_CODE_FK "
                      "WHERE VWP_LES_FK BETWEEN 99661 AND 99666 ORDER BY VWP_LES_FK, VWP_LEERLING_FK"));
    }

    static void Typ(TTVWOIngaveParticipatiesDlg& dialog, int row, const char* keys)
    {
        auto* grid = dialog.findChild<QTableWidget*>(S("GRIngave"));
        // Column 5 is the code column of the entry grid; keys go to the current cell.
        grid->setCurrentCell(row, 5);
        for (QChar c : S(keys))
            Toets(grid, c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
    }

    // Delivers the key directly to the widget and returns when it is handled, so no focus or event
    // loop is needed. In Qt the key value of a letter is its capital, while the text keeps the
    // case that was typed.
    static void Toets(QWidget* widget, int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }
};

} // namespace

// Follows one open form through its states: the initial grid, a filter on a variant, a period
// without lessons, the cleared filter and the hidden filter panel. The order matters, since each
// step starts from the filter left by the previous one.
TEST_F(VwoParticipatiesTest, TheGridShowsWhoMayGetACodeFromTheEnrolmentMoment)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal ingave participaties"));
    EXPECT_FALSE(form->IsOpenKlas());
    // ASSERT, because the lines below address lessons up to index 5.
    ASSERT_EQ(form->Lessen().Count(), 6);
    // Sofie: 9 March grey, 10 March 18:00 grey, 19:00 open; Ines has no career in ENG1-B.
    EXPECT_EQ(Codes(form), (QStringList{S("Bogaert:X_____"), S("Ceulemans:V___._"), S("Declercq:..____")}));
    const TLesItem* les = form->Lessen().GetLes(2);
    EXPECT_EQ(les->FGridHeader, S("ENG1-A 10/03/2029 19:00-21:00"));
    EXPECT_EQ(form->Grid()->horizontalHeaderItem(form->EersteLesKolom() + 2)->toolTip(),
              S("ENG1-A 10/03/2029 19:00-21:00 Martens Sofie"));
    EXPECT_TRUE(form->Lessen().GetLes(3)->fIsRegistratiemoment);
    EXPECT_TRUE(form->Lessen().GetLes(5)->fIsAfstandLesMoment);

    // the filter: ENG1-B only, then a period without lessons
    auto* module = form->findChild<QComboBox*>(S("LUModule"));
    // Selects by the identifier stored with the item, not by its position or its text.
    module->setCurrentIndex(module->findData(99662));
    form->findChild<QPushButton*>(S("BFilter"))->click();
    EXPECT_TRUE(form->IsFiltered());
    ASSERT_EQ(form->Lessen().Count(), 1);
    EXPECT_EQ(form->Cursisten().Count(), 2); // Ines has no career in ENG1-B
    EXPECT_EQ(form->FilterTekst(), S("ENG1-B Nederlands tweede taal A1 breakthrough, les van 01/03/2029, les tot 31/05/2029"));
    form->ZetFilter(-1, -1, QDate(2029, 4, 1), QDate(2029, 4, 30));
    form->findChild<QPushButton*>(S("BFilter"))->click();
    EXPECT_EQ(form->LeegTekst(), S("Er werden geen lessen gevonden in de opgegeven periode"));
    // The filter text names just the criteria in use: with the module back at -1, its part has
    // disappeared.
    EXPECT_EQ(form->FilterTekst(), S("les van 01/04/2029, les tot 30/04/2029"));
    form->ZetFilter(-1, -1, QDate(2029, 3, 9), QDate(2029, 3, 9));
    // Changes the careers behind the back of the open form, so the next filter click shows whether
    // it reads them again.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = '2029-03-10' WHERE VL_ID IN (99663, 99664, 99665)"));
    form->findChild<QPushButton*>(S("BFilter"))->click();
    EXPECT_EQ(form->LeegTekst(), QString()); // careers are read when the class opens
    // Clearing works at once, without a click on the filter button: all six lessons are back.
    form->findChild<QPushButton*>(S("BFilterWissen"))->click();
    EXPECT_FALSE(form->IsFiltered());
    EXPECT_EQ(form->Lessen().Count(), 6);

    form->findChild<QPushButton*>(S("BVerbergFilter"))->click();
    // isHidden tells whether the panel itself was hidden; isVisible would also be false when a
    // parent window is not shown.
    EXPECT_TRUE(form->findChild<QWidget*>(S("PNFilter"))->isHidden());
    EXPECT_EQ(form->findChild<QPushButton*>(S("BVerbergFilter"))->text(), S("Toon filter"));
}

// Each entry builds on the rows left by the one before, starting from X and V on lesson 99661. The
// steps cannot be reordered without changing the expected lists.
TEST_F(VwoParticipatiesTest, TypedCodesAreStoredClearedCodesDeletedAndParallelLessonsCopied)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);

    // 10 March 19:00: no lesson of another variant at those hours
    VoerIn(form, 2, [](TTVWOIngaveParticipatiesDlg& dialog) {
        EXPECT_TRUE(dialog.findChild<QCheckBox*>(S("CBKopieer"))->isHidden());
        EXPECT_EQ(dialog.Cursisten().Count(), 3);
        // All three participants are offered at 19:00, so row 2 of the dialog is also row 2 of the
        // grid.
        Typ(dialog, 2, "l"); // lower case: stored as "L"
        dialog.accept();
    });
    EXPECT_EQ(Opgeslagen(), (QStringList{S("99661|97402|X"), S("99661|97403|V"), S("99663|97404|L")}));
    EXPECT_EQ(Codes(form).at(2), S("Declercq:..L___"));

    // 9 March: Tom's code cleared deletes his row; Sofie is not offered
    VoerIn(form, 0, [](TTVWOIngaveParticipatiesDlg& dialog) {
        // Participants whose cell is grey are left out of the dialog, so its rows need not match
        // those of the overview. The next line checks who is in row 0 before a code is cleared
        // there.
        ASSERT_EQ(dialog.Cursisten().Count(), 2);
        EXPECT_EQ(dialog.Cursisten().GetCursist(0)->FLLID, cBogaert);
        // A blank empties the code. The row is deleted rather than kept with an empty code.
        Typ(dialog, 0, " ");
        dialog.accept();
    });
    EXPECT_EQ(Opgeslagen(), (QStringList{S("99661|97403|V"), S("99663|97404|L")}));
    EXPECT_EQ(Codes(form).at(0), S("Bogaert:______"));

    // 16 March ENG1-A, copied to ENG1-B at the same hours where a career allows it
    VoerIn(form, 3, [](TTVWOIngaveParticipatiesDlg& dialog) {
        auto* kopieer = dialog.findChild<QCheckBox*>(S("CBKopieer"));
        EXPECT_FALSE(kopieer->isHidden());
        EXPECT_TRUE(kopieer->isChecked());
        Typ(dialog, 0, "a");
        Typ(dialog, 1, "A");
        dialog.accept();
    });
    // The first participant has a career in both variants and gets A on 99664 and on its parallel
    // lesson 99665. The second follows one variant and gets the code on 99664 alone. The third was
    // left empty and gets no row.
    EXPECT_EQ(Opgeslagen(), (QStringList{S("99661|97403|V"), S("99663|97404|L"), S("99664|97402|A"),
                                         S("99664|97403|A"), S("99665|97402|A")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOPARTICIPATIE WHERE VWP_LES_FK = 99664 AND VWP_LEERLING_FK = 97402"))
                  .toInt(),
              1);

    // a change of an existing code keeps its row
    const QVariant id = Value(S("SELECT VWP_ID FROM VWOPARTICIPATIE WHERE VWP_LES_FK = 99663"));
    VoerIn(form, 2, [](TTVWOIngaveParticipatiesDlg& dialog) {
        Typ(dialog, 2, "v");
        dialog.accept();
    });
    EXPECT_EQ(Value(S("SELECT VWP_ID FROM VWOPARTICIPATIE WHERE VWP_LES_FK = 99663")), id);
    EXPECT_EQ(Codes(form).at(2), S("Declercq:..V___"));

    // cancelling saves nothing
    VoerIn(form, 4, [](TTVWOIngaveParticipatiesDlg& dialog) {
        // The cell does change in the dialog, so the unchanged five rows show that reject discards
        // the entry and does not copy it either.
        Typ(dialog, 0, "x");
        dialog.reject();
    });
    EXPECT_EQ(Opgeslagen().size(), 5);
}

// Two codes are typed and one of them collides with a row inserted while the dialog is open.
// Saving is all or nothing: the code of the other participant, which collides with nothing, must
// not be stored either, and the grid must not show it.
TEST_F(VwoParticipatiesTest, AFailingApplySavesNothing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    VoerIn(form, 2, [this](TTVWOIngaveParticipatiesDlg& dialog) {
        Typ(dialog, 2, "x");
        Typ(dialog, 0, "x");
        // meanwhile another workstation recorded Tom on that lesson
        Exec(S("INSERT INTO VWOPARTICIPATIE (VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK) "
               "VALUES (99690, 99663, 97402, 99663)"));
        dialog.accept();
    });
    // The failure has to reach the user as a message.
    EXPECT_FALSE(FDialogs.Texts().isEmpty());
    FDialogs.Clear();
    // What remains on the lesson is the row inserted from outside, with its own code.
    EXPECT_EQ(Rows(S("SELECT VWP_LEERLING_FK, VWP_CODE_FK FROM VWOPARTICIPATIE WHERE VWP_LES_FK = 99663")),
              QStringList{S("97402|99663")});
    EXPECT_EQ(Codes(form).at(2), S("Declercq:..____"));
}

// Walks through the dialog's controls on a lesson that all three participants may attend, then
// rejects it, so nothing here may reach the database.
TEST_F(VwoParticipatiesTest, TheEntryDialogRefusesKeysFiltersFillsAndCounts)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    VoerIn(form, 3, [this](TTVWOIngaveParticipatiesDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("VWO: Ingave participaties"));
        EXPECT_EQ(dialog.findChild<QLabel*>(S("LDatum"))->text(), S("16/03/2029"));
        EXPECT_EQ(dialog.findChild<QLabel*>(S("LUur"))->text(), S("18:00 - 21:00"));
        EXPECT_EQ(dialog.findChild<QLabel*>(S("LLesgever"))->text(), S("Martens Sofie"));
        auto* grid = dialog.findChild<QTableWidget*>(S("GRIngave"));
        // No code has the letter q, so the key is refused. Delete is refused too: the blank is the
        // key that clears a code. Two refused keys leave the dialog unchanged.
        Typ(dialog, 0, "q");
        grid->setCurrentCell(0, 5);
        Toets(grid, Qt::Key_Delete, QString());
        EXPECT_EQ(dialog.GeweigerdeToetsen(), 2);
        EXPECT_FALSE(dialog.IsChanged());

        auto* zoek = dialog.findChild<QLineEdit*>(S("EZoek"));
        // The search ignores case and looks at the last name as well as the first name. Rows are
        // hidden, not removed, so the row numbers stay valid for the checks that follow.
        zoek->setText(S("BOG"));
        EXPECT_FALSE(grid->isRowHidden(0));
        EXPECT_TRUE(grid->isRowHidden(1));
        EXPECT_TRUE(grid->isRowHidden(2));
        zoek->setText(S("ines"));
        EXPECT_TRUE(grid->isRowHidden(0));
        EXPECT_FALSE(grid->isRowHidden(1));
        zoek->clear();
        EXPECT_FALSE(grid->isRowHidden(0));

        auto* code = dialog.findChild<QComboBox*>(S("CBCode"));
        EXPECT_EQ(code->itemText(0), S("X - Aanwezig"));
        // One row is filled in by hand first, to show that filling the empty rows leaves an
        // existing code alone: L stays and the two others become X.
        Typ(dialog, 0, "l");
        code->setCurrentIndex(0);
        dialog.findChild<QPushButton*>(S("BInvullen"))->click(); // the empty rows
        EXPECT_EQ(grid->item(0, 5)->text(), S("L"));
        EXPECT_EQ(grid->item(1, 5)->text(), S("X"));
        EXPECT_EQ(grid->item(2, 5)->text(), S("X"));
        dialog.findChild<QPushButton*>(S("BToonAantal"))->click();
        // The counts come from the cells as they now stand, unsaved ones included. X and L both
        // count as present, 2 + 1 = 3, and every row has a code, so none are left to fill in.
        EXPECT_EQ(FDialogs.Texts().last(),
                  S("Aantal cursisten per code:\r\nX: 2\r\nL: 1\r\n------------------------------\r\n"
                    "Aanwezig: 3\r\nGewettigd afwezig: 0\r\nOngewettigd afwezig: 0\r\n"
                    "Niet ingevulde participaties: 0"));
        code->setCurrentIndex(2);
        // With this choice the fill also overwrites existing codes: the L of row 0 becomes A.
        dialog.findChild<QRadioButton*>(S("RBAlle"))->setChecked(true);
        dialog.findChild<QPushButton*>(S("BInvullen"))->click(); // all rows
        EXPECT_EQ(grid->item(0, 5)->text(), S("A"));
        dialog.reject();
    });
    EXPECT_TRUE(Opgeslagen().size() == 2);
}

// Here the form gets its context from a data source instead of a class. From the one lesson
// identifier it derives the day and the module variant, shows both lessons of 10 March and not
// just the 19:00 one, and starts filtered with the panel hidden.
TEST_F(VwoParticipatiesTest, OpenedFromALessonListItShowsThatLessonDayOfThatModule)
{
    TBrowseVWOKlasForm* klassen = OpenKlassen("TBrowseVWOHulpschermenKlassenForm");
    ASSERT_NE(klassen, nullptr);
    // a lesson list: the lesson of 10 March 19:00, under the institution
    TDataSet lessen;
    // The source carries nothing but the lesson's key, so the form has to look up the rest itself.
    lessen.FieldDefs().Add(S("VWL_ID"), TFieldType::ftInteger);
    lessen.CreateDataSet();
    lessen.Append();
    lessen.FieldByName(S("VWL_ID"))->SetValue(99663);
    lessen.Post();
    TDataSource bron(&lessen);
    // Puts the lesson list under the institution selected in the class list, as a detail browser
    // would be.
    lessen.SetMasterSource(klassen->MasterBrowserSource());
    TQumoForm* made = nullptr;
    Qumodlg::RunAction(
        [&] { made = Mgrdock::NewQumoForm(nullptr, S("TVWOOverzichtParticipatiesForm"), &bron); });
    auto* form = dynamic_cast<TVWOOverzichtParticipatiesForm*>(made);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(form->findChild<QWidget*>(S("PNFilter"))->isHidden());
    EXPECT_TRUE(form->IsFiltered());
    ASSERT_EQ(form->Lessen().Count(), 2);
    EXPECT_EQ(form->Lessen().GetLes(0)->fdatum, QDate(2029, 3, 10));
    EXPECT_EQ(form->Lessen().GetLes(1)->fvanuur, QTime(19, 0));
    // Deleted here because the form was opened on `bron` and `lessen`, which are locals. TearDown
    // runs after they are gone.
    delete form;
}

// Opens the same kind of class list under another class name, whose default link leads to the
// per-teacher variant of the overview. The cast checks that variant, not just the common base.
TEST_F(VwoParticipatiesTest, ThePerTeacherListShowsTheClassesOfTheUser)
{
    TBrowseVWOKlasForm* klassen = OpenKlassen("TBrowseVWOKlasParticipatiesLeerkrachtForm");
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(klassen->Caption(), S("VWO Hulpschermen: Klassikaal klassen per leerkracht"));
    EXPECT_EQ(klassen->DefaultLink(), S("Participaties per leerkracht"));
    auto* form = dynamic_cast<TVWOOverzichtParticipatiesPerLeerkrachtForm*>(klassen->OpenDefaultFormLink());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal ingave participaties per leerkracht"));
    form->ZetFilter(-1, -1, QDate(2029, 3, 1), QDate(2029, 5, 31));
    form->findChild<QPushButton*>(S("BFilter"))->click();
    EXPECT_EQ(form->Lessen().Count(), 6);
}

// 6 + 39 = 45 lessons make one full block of 30 and a rest of 15. The second block is chosen, so
// the test sees both the shifted numbering and the columns that remain empty.
TEST_F(VwoParticipatiesTest, TheAbsencesDataSetHasBlocksOf30LessonsAndTheirTotals)
{
    // 39 more lessons of ENG1-A after the six of the demo
    for (int i = 0; i < 39; ++i) {
        // Lesson n of the list, from the seventh on, falls n - 7 days after 24 March: lesson 30 on
        // 16 April, lesson 31 on 17 April and lesson 45 on 1 May, all within the filter period.
        const QDate dag = QDate(2029, 3, 24).addDays(i);
        // %2 occurs three times and one arg call replaces them all, so the date, start and end of
        // a lesson share the same day.
        Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, "
               "VWL_TOTUUR, VWL_LESGEVER_FK) VALUES (%1, 99661, 99661, '%2T00:00:00.000', '%2T18:00:00.000', "
               "'%2T21:00:00.000', 3)")
                 .arg(99700 + i)
                 .arg(dag.toString(Qt::ISODate)));
    }
    // Two codes on lesson 31 and one on lesson 32, the first two columns of the second block. They
    // return in the dataset as L and X, and as A.
    Exec(S("INSERT INTO VWOPARTICIPATIE (VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK) VALUES "
           "(99691, 99724, 97402, 99662), (99692, 99724, 97403, 99661), (99693, 99725, 97402, 99663)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Lessen().Count(), 45);
    QTemporaryDir dir;
    const QString file = dir.filePath(S("afwezigheden.cds"));
    QStringList blokken;
    // The texts of the blocks are collected inside the dialog and compared after it has closed.
    // Row 1 is the second block.
    Modaldialogs::OnModal<TVWOSelecteerLessenDlg>([&blokken](TVWOSelecteerLessenDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Selecteer de af te drukken lessen"));
        auto* lijst = dialog.findChild<QListWidget*>(S("LBLessen"));
        for (int i = 0; i < lijst->count(); ++i)
            blokken << lijst->item(i)->text();
        lijst->setCurrentRow(1);
        dialog.accept();
    });
    ASSERT_TRUE(form->SchrijfAfwezigheden(file));
    EXPECT_EQ(blokken, (QStringList{S("Lessen 1 (09/03/2029) tot 30 (16/04/2029)"),
                                    S("Lessen 31 (17/04/2029) tot 45 (01/05/2029)")}));

    TDataSet ds;
    ds.LoadFromFile(file);
    QStringList rows;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // Heading rows have a negative Volgorde, participants count from 0 and the totals row
        // follows with 3. In the totals, lesson 31 has 2 for its L and X, while the A of lesson 32
        // gives 0. Unused columns are empty for participants but 0 in the totals.
        QStringList row{ds.FieldByName(S("RecordType"))->AsString(), ds.FieldByName(S("Volgorde"))->AsString(),
                        ds.FieldByName(S("LL_Naam"))->AsString()};
        // A sample of the 30 columns: the first two, the last used one (45 - 30 = 15), the first
        // unused one and the last. The field numbers have two digits, so 1 becomes Afwezigheid01.
        for (int k : {1, 2, 15, 16, 30})
            row << ds.FieldByName(S("Afwezigheid%1").arg(k, 2, 10, QLatin1Char('0')))->AsString();
        rows << row.join(u'|');
    }
    // lesson 31 is 17 April (99724), 32 is 18 April (99725)
    EXPECT_EQ(rows, (QStringList{S("1|-4||17/04/2029|18/04/2029|01/05/2029||"),
                                 S("2|-3||18:00 - 21:00 Martens Sofie|18:00 - 21:00 Martens Sofie|18:00 - 21:00 "
                                   "Martens Sofie||"),
                                 S("3|-2||17/04/2029 Martens Sofie|18/04/2029 Martens Sofie|01/05/2029 Martens Sofie||"),
                                 S("4|-1||17/04/2029 Martens Sofie|18/04/2029 Martens Sofie|01/05/2029 Martens Sofie||"),
                                 S("6|-1||Martens Sofie|Martens Sofie|Martens Sofie||"),
                                 S("0|0|Bogaert|L|A|||"),
                                 S("0|1|Ceulemans|X||||"),
                                 S("0|2|Declercq|||||"),
                                 S("5|3||2|0|0|0|0")}));

    // the choice cancelled: no print
    Modaldialogs::OnModal<TVWOSelecteerLessenDlg>([](TVWOSelecteerLessenDlg& dialog) { dialog.reject(); });
    // Cancelling the choice of a block is reported as false, so the caller can tell it from a
    // written file.
    EXPECT_FALSE(form->SchrijfAfwezigheden(file));
}

TEST_F(VwoParticipatiesTest, TheOverviewOfEnteredAbsencesPrintsTheCodesOfTheClass)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DefaultReportName(), S("Overzicht ingegeven afwezigheden"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("afwezigheden.pdf"));
    // The export must run without any message; the texts of a message are printed if the next
    // check fails.
    form->ReportExport(S("Overzicht ingegeven afwezigheden"), S("PDF"), pdf, false);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // The codes are searched between line breaks below, so that a letter within a name or a
    // heading does not count as a code.
    const QString text = Pdftext::Text(pdf);
    // the narrow columns wrap the header texts; the participants' rows show
    // their codes and "*" where a lesson is not theirs
    for (const char* part : {"Overzicht ingegeven afwezigheden", "16/03/2029", "Martens", "Bogaert", "Ceulemans",
                             "Declercq", "\nX\n", "\nV\n", "\n*\n"})
        EXPECT_TRUE(text.contains(S(part))) << part << "\n" << text.toStdString();
}

TEST_F(VwoParticipatiesTest, ThePreferenceTabChangesTheColumnsAndThePeriod)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const TSettingsFrameClass frameClass = form->SettingsFrameClass();
    EXPECT_EQ(frameClass.ClassName, S("TVWOOverzichtParticipatiesPrefsFrame"));
    // Created without a parent, so the unique_ptr is the sole owner and deletes the frame at the
    // end of the test.
    std::unique_ptr<TSettingsFrame> frame(frameClass.Create(nullptr));
    auto* prefs = dynamic_cast<TVWOOverzichtParticipatiesPrefsFrame*>(frame.get());
    ASSERT_NE(prefs, nullptr);
    // The frame needs its form before Load and Save, as it works on the settings of that form.
    prefs->SetForm(form);
    EXPECT_EQ(prefs->GetTabCaption(), S("VWO Overzicht Participaties"));
    prefs->Load();
    // Loading fills the controls, but that must not count as a change by the user.
    EXPECT_FALSE(prefs->Modified());
    prefs->findChild<QRadioButton*>(S("RBKort"))->setChecked(true);
    prefs->findChild<QRadioButton*>(S("RBDatum2"))->setChecked(true); // empty dates
    prefs->findChild<QCheckBox*>(S("CBRoepnaam"))->setChecked(true);
    prefs->findChild<QCheckBox*>(S("CBAfstand"))->setChecked(true);
    EXPECT_TRUE(prefs->Modified());
    // Saving also updates the open form: the distance box is checked there and the start date is
    // switched off, without reopening it.
    prefs->Save();
    EXPECT_FALSE(prefs->Modified());
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBAfstand"))->isChecked());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBVan"))->isChecked());
    // Empty dates mean no limit on the period, so all five lessons of variant 99661 appear, the
    // distance lesson included.
    form->ZetFilter(99661, -1, QDate(), QDate());
    form->findChild<QPushButton*>(S("BFilter"))->click();
    ASSERT_EQ(form->Lessen().Count(), 5);
    // The short heading drops the hours, and the lesson columns get the width of 100 checked
    // below.
    EXPECT_EQ(form->Lessen().GetLes(0)->FGridHeader, S("ENG1-A 09/03/2029"));
    EXPECT_EQ(form->Grid()->horizontalHeaderItem(3)->text(), S("Roepnaam"));
    // The column is asked from the form rather than written as a number, because the added
    // first-name column takes a place before the lessons.
    EXPECT_EQ(form->Grid()->columnWidth(form->EersteLesKolom()), 100);
}
