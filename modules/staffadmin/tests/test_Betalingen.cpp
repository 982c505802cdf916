// The pay overview, the strike in group and the benefits in kind and
// bicycle leases on the demo school: the preset period and the totals, the
// pay office's codes in words, the page sets of the two kinds of line, the
// one note per line; the duration checks, the exact data of jobs 411 and
// 32, no RL2 for an overlap, the cleaning of the job; the platform's check
// and notification and the deletion report of job 516.

#include "pay/Frmpersoneelbetalinginmaand.h"
#include "pay/Frmpsstakingingroep.h"
#include "pay/Frmpsvoordeelalleaard.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsebasis.h"
#include "Frmpersonamelding.h"
#include "Pdftext.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "school/Schooljobs.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class BetalingenTest : public TStaffModuleTest
{
protected:
    BetalingenTest() : TStaffModuleTest("BetalingenTest") {}

    // Job 516 is the job library's.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    // A tab of the staff file of a staff member, through its link in the
    // list of all staff members.
    template <class T>
    T* OpenTab(const char* code, const char* link)
    {
        // The list is opened first because the tab takes its staff member from the list's current
        // row. Locate must therefore come before OpenFormLink. Problems are reported with EXPECT
        // and a null result, so callers have to check the pointer before using it.
        auto* list = dynamic_cast<TBrowseBasisForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        EXPECT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        auto* tab = dynamic_cast<T*>(list->OpenFormLink(S(link)));
        EXPECT_NE(tab, nullptr) << link;
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // The strike screen is about an institution and not about one staff member, so it is opened
    // directly instead of through a link in the staff list.
    TPSStakingInGroepForm* OpenStaking()
    {
        auto* form = dynamic_cast<TPSStakingInGroepForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPSStakingInGroepForm")));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // Switches the link with the platform on or off. The value goes into the database first and is
    // then loaded again, because the screens ask FDM, which would otherwise keep the old setting.
    // A failing ASSERT here ends only this helper and not the test that called it.
    void SetPersonaActief(bool on)
    {
        Exec(S("UPDATE DBPARAMS SET DBP_PERSONAOMGEVING = %1").arg(on ? 4 : 0));
        FDM->LoadDBParams();
        ASSERT_EQ(FDM->AdminDBParams().PersonaActief(), on);
    }

    // Counts the rows the server holds for a strike job, independent of the rows the screen has in
    // memory.
    int JobRows(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 411 AND J_JOBID = %1").arg(jobID)).toInt();
    }

    // Reads what the edit box shows to the user, so the filling of the box is tested along with
    // the value behind it.
    static QString Text(QWidget* form, const char* name) { return Child<QLineEdit>(form, name)->text(); }
};

// Cancels every notification dialog that opens and notes its kind and id.
class TMeldingWachter
{
public:
    // A modal dialog runs its own event loop and holds up the test until it closes. The timer
    // keeps firing inside that loop, which is how the dialog can be answered while PostRecord is
    // still waiting for it.
    TMeldingWachter()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // The cast lets other modal windows pass untouched: only the notification dialog is
            // noted and cancelled.
            if (auto* melding = dynamic_cast<TPersonaMeldingForm*>(QApplication::activeModalWidget())) {
                // Kind and record id are read before the dialog is closed, while its contents are
                // certainly still there.
                Meldingen << std::pair<int, qint64>{int(melding->MeldingType()), melding->DataFk()};
                melding->SetModalResult(mrCancel);
                melding->close();
            }
        });
        FTimer.start();
    }
    // One pair per dialog, in the order they appeared: the kind of notification and the key of the
    // record it is about. A test that saves several times empties the list in between.
    QList<std::pair<int, qint64>> Meldingen;

private:
    // The timer is a member, so it stops and drops its connection together with the object. The
    // handler, which uses this object, cannot run after that.
    QTimer FTimer;
};

} // namespace

// --- the pay office's codes ----------------------------------------------------

TEST(Betalingcodes, TheCodesInWords)
{
    using namespace Betalingcodes;
    // For each table, codes inside and outside it are tried. An unknown code gives an empty text
    // and no error, so the screen can show whatever the pay office sends.
    EXPECT_EQ(AncienniteitBepaling(2), S("Beperking anciënniteit voor geco's"));
    EXPECT_EQ(AncienniteitBepaling(1), QString());
    EXPECT_EQ(FunctieStatuut(0), QString());
    EXPECT_EQ(FunctieStatuut(9), S("Cumul"));
    EXPECT_EQ(FunctieStatuut(10), QString());
    // Codes 76 and 81 share one description. The next line is needed as well, since two unknown
    // codes would also be equal, both being empty.
    EXPECT_EQ(SocialeZekerheid(76), SocialeZekerheid(81));
    EXPECT_FALSE(SocialeZekerheid(76).isEmpty());
    EXPECT_EQ(SocialeZekerheid(1), QString());
    EXPECT_EQ(BurgerlijkeStaat(6), QString());
    EXPECT_EQ(BurgerlijkeStaat(9), S("Gehuwd met haardgeld"));
    // The lookup distinguishes capitals and expects a code without spaces. The next line therefore
    // trims the text before asking, as callers have to do.
    EXPECT_EQ(Herkomst(S("epd")), QString());
    EXPECT_EQ(Herkomst(S(" EPD ").trimmed()), S("Elektronisch Personeelsdossier"));
    EXPECT_EQ(HoofdBijambt(S("S")), S("Speciaal hoofdambt"));
    EXPECT_EQ(ATO(99), S("NVT"));
    EXPECT_EQ(PersoneelsCategorie(9), S("CLB-personeel"));
    EXPECT_EQ(VolledigeOpdracht(u'8'), S("Wel volledige opdracht per stamNR in periode"));
    EXPECT_TRUE(VolledigeOpdracht(u'3').isNull());
    // Turns the two-character code into a number, so "03" becomes 3. An empty or non-numeric text
    // gives -1, for which the tables below have no entry.
    EXPECT_EQ(Selector(S("03")), 3);
    EXPECT_EQ(Selector(S("")), -1);
    EXPECT_EQ(Selector(S("x1")), -1);

    // One payment line: its code and miscellany text, followed by the three descriptions expected
    // for them. An empty string means that no description applies.
    struct TCase
    {
        const char* Code;
        const char* Allerlei;
        const char* Betaling;
        const char* Reg1;
        const char* Reg2;
    };
    // Code 55 stands here twice with different miscellany texts and gets different words each
    // time, so the code alone does not decide the description. The texts also differ in length,
    // and a short one must not be read past its end.
    const TCase cases[] = {
        {"03", "08000", "Maandwedde", "Gewone regeling", "Normaal geval"},
        {"04", "00120", "Maandwedde", "1 dag staking", "Tijdelijk bijambt bij afwijking"},
        {"05", "0093", "Achterstallen RC", "Reaffectatie", "Tijdelijk gewerkt in de vakantie"},
        {"51", "0050", "Regeling kinderbijslag/kraamgeld (afhouding)", "Toepassing KB35", ""},
        {"62", "00030", "Regeling toelage hogere aard", "", ""},
        {"65", "0050", "Bijz. tijd. bijdrage", "Toepassing KB36", "Normaal geval"},
        {"55", "0007", "Compensatie/recuperatie-procedure voor automatische regularisaties", "",
         "Compensatie/recuperatie-procedure voor automat. regular. 05/06 of 06 en NEGA's"},
        {"55", "0085", "Toelage reis- en verblijfskosten", "Procedure \"NEGA\"", "Reis en verblijfskosten"},
        {"67", "0008", "Regeling solidariteits-bijdrage", "", "Regeling Solidariteits-bijdrage"},
        {"60", "0070", "Toelage voor overwerk", "Codes 15-16 berekend volgens nieuw systeem", "Staking"},
        {"58", "0020", "Regularisatie SZ-bedragen", "Eindejaarstoelage", ""},
        {"59", "007", "Verlofgeld niet in aanmerking te nemen bij herberekening",
         "Verlofgeld niet in aanmerking te nemen bij herberekening", ""},
        {"54", "001", "Regularisaties van wedden", "Staking", ""},
        // Too short for the sub-keys, or a code without a table.
        {"57", "00", "", "", ""},
        {"99", "00000", "", "", ""},
        {"", "00000", "", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Code) + " " + c.Allerlei);
        // The empty code of the last case becomes -1 here, and all three functions must answer
        // that with an empty text.
        const int selector = Selector(S(c.Code));
        EXPECT_EQ(BetalingsCode(selector, S(c.Allerlei)), S(c.Betaling));
        EXPECT_EQ(Regeling1(selector, S(c.Allerlei)), S(c.Reg1));
        EXPECT_EQ(Regeling2(selector, S(c.Allerlei)), S(c.Reg2));
    }
}

// --- the pay overview ------------------------------------------------------------

TEST_F(BetalingenTest, ThePeriodStartsInTheMonthBeforeTheWorkDate)
{
    struct TCase
    {
        QDate Werkdatum;
        int Jaar;
        const char* Maand;
    };
    // The first case crosses the turn of the year: January 2027 gives December 2026, so the year
    // has to go back too. The second stays within 2026 and shows that the month is written without
    // a leading zero.
    const TCase cases[] = {{QDate(2027, 1, 10), 2026, "12"}, {QDate(2026, 3, 15), 2026, "2"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString().toStdString());
        // The work date is set before the tab is opened, because the preset period is derived from
        // it at that moment. Closing the forms at the end of each turn makes the next one start
        // from its own date.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        auto* tab = OpenTab<TPersoneelBetalingInMaandForm>("KVA", "Betalingen");
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(Child<QSpinBox>(tab, "SEJaar")->value(), c.Jaar);
        EXPECT_EQ(Child<QComboBox>(tab, "CBMaand")->currentText(), S(c.Maand));
        // Year 0 and index -1 mean that no end of the period is chosen. The query parameters below
        // are then filled with the starting month itself.
        EXPECT_EQ(Child<QSpinBox>(tab, "SETotJaar")->value(), 0);
        EXPECT_EQ(Child<QComboBox>(tab, "CBTotMaand")->currentIndex(), -1);
        // The preset period has already been fetched on opening. The action becomes available
        // again only when the period changes.
        EXPECT_FALSE(Enabled(tab, "AOphalen"));
        // One month only: "to" is the chosen month.
        TQumoClientDataSet* lijst = tab->CDSBetalingen();
        EXPECT_EQ(lijst->ParamByName(S("Totjaar"))->Value().toInt(), c.Jaar);
        EXPECT_EQ(lijst->ParamByName(S("Totmaand"))->Value().toInt(), QString::fromLatin1(c.Maand).toInt());
        EXPECT_TRUE(lijst->IsEmpty());
        EXPECT_EQ(Text(tab, "ETotalen"), S("Totaal Bruto: 0  Totaal Netto: 0"));
        CloseForms();
    }
}

TEST_F(BetalingenTest, TheListingTotalsDescribesAndSwitchesPagesByKind)
{
    auto* tab = OpenTab<TPersoneelBetalingInMaandForm>("KVA", "Betalingen");
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* lijst = tab->CDSBetalingen();
    ASSERT_EQ(lijst->RecordCount(), 3);
    // The expected amounts go through the same currency formatting as the screen, so the
    // comparison holds for any decimal sign and number of decimals that the settings give.
    EXPECT_EQ(Text(tab, "ETotalen"), S("Totaal Bruto: %1  Totaal Netto: %2")
                                         .arg(Sysutils::CurrToStr(Currency::FromDouble(4793.67)),
                                              Sysutils::CurrToStr(Currency::FromDouble(2998.65))));
    // The first line, of the school listing.
    QTabWidget* pages = tab->Pages();
    EXPECT_EQ(pages->currentWidget()->objectName(), S("TSDetail1"));
    // The two layouts each have their own pages, and those of the other layout are hidden. The
    // current line decides which set is visible.
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(Child<QWidget>(tab, "TSSODetail1"))));
    EXPECT_EQ(Text(tab, "EOmsCode"), S("Maandwedde"));
    EXPECT_EQ(Text(tab, "EReg1"), S("Gewone regeling"));
    EXPECT_EQ(Text(tab, "EReg2"), S("Normaal geval"));
    EXPECT_EQ(Text(tab, "EcodeVollOpdr"), S("8"));
    EXPECT_EQ(Text(tab, "EomschVollOpdr"), S("Wel volledige opdracht per stamNR in periode"));
    EXPECT_EQ(Text(tab, "EfunctieStatuut"), S("Hoofdambt definitief"));
    EXPECT_EQ(Text(tab, "ESocOmschr"), S("Betaald per 12de"));
    EXPECT_EQ(Text(tab, "EBSOMSCH"), S("Gehuwd"));
    EXPECT_EQ(Child<QLabel>(tab, "LBSOmschrijving")->text(), S("Gehuwd"));
    EXPECT_EQ(Text(tab, "EANCIENBEP"), S("Gewoon geval"));
    EXPECT_EQ(Child<QLabel>(tab, "LHerkomstOmschrijving")->text(), S("Berekening"));
    EXPECT_EQ(Child<QLabel>(tab, "LATOOmschrijving")->text(), S("Vastbenoemd"));
    EXPECT_EQ(Child<QLabel>(tab, "LCatpersOmschrijving")->text(), S("Onderwijzend personeel"));

    // Between two school-listing lines the chosen page stays.
    pages->setCurrentWidget(Child<QWidget>(tab, "TSDetail3"));
    // Moving to the next line renews all descriptions, while the page stays because both lines
    // have the same layout. The move further on changes the layout, and there the page has to
    // change as well.
    lijst->Next();
    EXPECT_EQ(pages->currentWidget()->objectName(), S("TSDetail3"));
    EXPECT_EQ(Text(tab, "EOmsCode"), S("Toelage reis- en verblijfskosten"));
    EXPECT_EQ(Text(tab, "EReg2"), S("Reis en verblijfskosten"));
    EXPECT_EQ(Text(tab, "EfunctieStatuut"), S("Bijambt definitief"));
    EXPECT_EQ(Text(tab, "EANCIENBEP"), S("Beperking anciënniteit bij onvolledige opdracht"));
    // To a line of the second layout: its own pages, the first one shown.
    lijst->Next();
    EXPECT_EQ(pages->currentWidget()->objectName(), S("TSSODetail1"));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(Child<QWidget>(tab, "TSDetail1"))));
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(Child<QWidget>(tab, "TSSODetail3"))));
    EXPECT_EQ(Text(tab, "EReg1"), S("1 dag staking"));
    EXPECT_EQ(Child<QLabel>(tab, "LHerkomstOmschrijving")->text(), S("Historiek"));

    // An empty month: zero totals, the descriptions left as they were.
    Child<QComboBox>(tab, "CBMaand")->setCurrentIndex(4);
    // Changing the month makes the period differ from what is shown, so fetching is allowed. After
    // the fetch the action is disabled again, even though no lines were found.
    ASSERT_TRUE(Enabled(tab, "AOphalen"));
    Trigger(tab, "AOphalen");
    EXPECT_FALSE(Enabled(tab, "AOphalen"));
    EXPECT_TRUE(lijst->IsEmpty());
    EXPECT_EQ(Text(tab, "ETotalen"), S("Totaal Bruto: 0  Totaal Netto: 0"));
    EXPECT_EQ(Text(tab, "EReg1"), S("1 dag staking"));

    // October to November: four lines.
    Child<QComboBox>(tab, "CBMaand")->setCurrentIndex(9);
    // The index starts at 0, so 9 is October and 10 is November. With the end filled in, the one
    // line of October joins the three of November.
    Child<QSpinBox>(tab, "SETotJaar")->setValue(2026);
    Child<QComboBox>(tab, "CBTotMaand")->setCurrentIndex(10);
    Trigger(tab, "AOphalen");
    EXPECT_EQ(lijst->RecordCount(), 4);
}

TEST_F(BetalingenTest, AnEmptyFunctionOrMiscellanyLeavesNoTextOfThePreviousLine)
{
    // This must happen before the tab opens, because the lines are read at that moment. The record
    // changed is the second line, so the first still has texts that could be left behind.
    Exec(S("UPDATE SCHOOLLISTINGDETAIL SET SLD_FU = NULL, SLD_ALLERLEI = NULL WHERE SLD_ID = 2"));
    auto* tab = OpenTab<TPersoneelBetalingInMaandForm>("KVA", "Betalingen");
    ASSERT_NE(tab, nullptr);
    // Both texts must be filled on the first line. If they were empty already, the checks after
    // the move would prove nothing.
    ASSERT_EQ(Text(tab, "EOmsCode"), S("Maandwedde"));
    ASSERT_FALSE(Text(tab, "EfunctieStatuut").isEmpty());
    tab->CDSBetalingen()->Next();
    // These six boxes depend on the two emptied fields, and each must be cleared when the line
    // changes.
    for (const char* box : {"EOmsCode", "EReg1", "EReg2", "EcodeVollOpdr", "EomschVollOpdr", "EfunctieStatuut"})
        EXPECT_EQ(Text(tab, box), QString()) << box;
    // The social security code of this line is still filled in, so its description has to remain.
    // Only the texts whose source is empty disappear.
    EXPECT_EQ(Text(tab, "ESocOmschr"), Betalingcodes::SocialeZekerheid(76));
}

TEST_F(BetalingenTest, ComparingWithTheMonthBeforeAndOneNotePerLine)
{
    auto* tab = OpenTab<TPersoneelBetalingInMaandForm>("KVA", "Betalingen");
    ASSERT_NE(tab, nullptr);
    // Opening the comparison page proposes the month before the one shown, October against
    // November, but reads nothing yet. The dataset stays closed until the user asks for the
    // comparison.
    tab->Pages()->setCurrentWidget(Child<QWidget>(tab, "TSVergelijken"));
    EXPECT_EQ(Child<QSpinBox>(tab, "EAnderJaar")->value(), 2026);
    EXPECT_EQ(Child<QComboBox>(tab, "CBAndereMaand")->currentText(), S("10"));
    EXPECT_FALSE(tab->CDSVergelijk()->Active());
    Trigger(tab, "AOphalenVergelijk");
    EXPECT_FALSE(Enabled(tab, "AOphalenVergelijk"));
    EXPECT_EQ(tab->CDSVergelijk()->RecordCount(), 1);
    EXPECT_EQ(Text(tab, "Evergelijktotalen"), S("Totaal Bruto: %1  Totaal Netto: %2")
                                                  .arg(Sysutils::CurrToStr(Currency::FromDouble(4500)),
                                                       Sysutils::CurrToStr(Currency::FromDouble(2770))));

    // The first November line has no note yet: one can be added, once.
    ASSERT_TRUE(tab->CDSNotitie()->Active());
    ASSERT_TRUE(Enabled(tab, "ANieuweNotitie"));
    Trigger(tab, "ANieuweNotitie");
    tab->CDSNotitie()->FieldByName(S("SLE_OPMERKING"))->SetAsString(S("Staking nog te verrekenen"));
    Trigger(tab, "ANotitieBewaren");
    // The note holds the keys of both the listing and its line, and it is read back from the
    // database to show that saving reached the server.
    EXPECT_EQ(Rows(S("SELECT SLE_SCHOOLLISTING_FK, SLE_SCHOOLLISTINGDETAIL_FK, SLE_OPMERKING FROM SCHOOLLISTINGLIJNEXTRA "
                     "WHERE SLE_SCHOOLLISTINGDETAIL_FK = 1")),
              QStringList{S("1|1|Staking nog te verrekenen")});
    EXPECT_FALSE(Enabled(tab, "ANieuweNotitie"));
    // The action is disabled by now, so the method is called directly to test its own guard.
    // ADD_FAILURE marks the case where no exception comes, and the count below shows that no
    // second note was stored.
    try {
        tab->NieuweNotitie();
        ADD_FAILURE() << "a second note";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Deze betalingslijn heeft al een notitie."));
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SCHOOLLISTINGLIJNEXTRA WHERE SLE_SCHOOLLISTINGDETAIL_FK = 1")).toInt(), 1);

    // The check marks are the line's own.
    ASSERT_TRUE(tab->EditRecord());
    // The mark is set by clicking the box and lands in the line's own record. The flags become 2,
    // so this box stands for a single bit and the other bits stay 0.
    Child<QCheckBox>(tab, "CBFlag1")->click();
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Value(S("SELECT SLD_FLAGS FROM SCHOOLLISTINGDETAIL WHERE SLD_ID = 1")).toInt(), 2);

    // The overview prints with the listing's totals.
    const QString file = FConfig.filePath(S("betalingen.pdf"));
    tab->ReportExport(S("Overzicht"), S("PDF"), file, false);
    ASSERT_TRUE(QFile::exists(file));
}

// --- strike in group ---------------------------------------------------------------

TEST_F(BetalingenTest, TheDurationOfAStrikeDayIsChecked)
{
    TPSStakingInGroepForm* form = OpenStaking();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(1);
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEVanaf")->Date(), QDate(2026, 12, 17));
    // The date is typed and not assigned, because the end date follows what the user enters: with
    // the start on 18 December, the end moves along from the 17th.
    Typing::Type(Child<QLineEdit>(form, "DEVanaf"), S("18/12/2026"));
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DETot")->Date(), QDate(2026, 12, 18));
    EXPECT_FALSE(Enabled(form, "APrepare")) << "no duration";
    // Days and hours exclude each other.
    Typing::Type(Child<QLineEdit>(form, "SEUren"), S("4"));
    // Filling in one duration puts the other back to 0. This is tried in both directions, so a
    // strike can never be sent with days and hours together.
    Typing::Type(Child<QLineEdit>(form, "SEDagen"), S("1"));
    EXPECT_EQ(Child<QLineEdit>(form, "SEUren")->text(), S("0"));
    Typing::Type(Child<QLineEdit>(form, "SEUren"), S("8"));
    EXPECT_EQ(Child<QLineEdit>(form, "SEDagen")->text(), S("0"));

    // In each case exactly one of Dagen and Uren is set. The other is a null pointer and tells the
    // loop which box to leave alone.
    struct TCase
    {
        const char* Dagen;
        const char* Uren;
        const char* Fout; // empty: accepted
    };
    // Nine hours is not among the allowed 1, 4 and 8 either, yet it gets the message about the
    // maximum. The upper limit is therefore checked before the list of allowed values.
    const TCase cases[] = {
        {"0,5", nullptr, ""},
        {"0,7", nullptr, "Dagelijkse duur staking in dagen kan maar 0 1 of 0,5 zijn."},
        {nullptr, "4", ""},
        {nullptr, "3", "Dagelijkse duur staking in uren mag enkel 1 uur, 4 uur of 8 uur bedragen."},
        {nullptr, "9", "Dagelijkse duur staking in uren is maximaal 8."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dagen ? c.Dagen : c.Uren);
        // The dialogs of the previous case are removed first, so that the last text and the count
        // belong to this case alone.
        FDialogs.Clear();
        if (c.Dagen)
            Typing::Type(Child<QLineEdit>(form, "SEDagen"), S(c.Dagen));
        else
            Typing::Type(Child<QLineEdit>(form, "SEUren"), S(c.Uren));
        Trigger(form, "APrepare");
        if (*c.Fout) {
            EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
            // A refused duration is stopped before a job is taken, so there is nothing to clean up
            // afterwards.
            EXPECT_EQ(form->JobID(), -1);
        } else {
            EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
            EXPECT_NE(form->JobID(), -1);
            // Emptying gives the job back and unlocks the screen, so the next case starts in the
            // same state as the first.
            Trigger(form, "ALeegmaken");
            EXPECT_EQ(form->JobID(), -1);
        }
    }
    // The duration is valid again, which leaves the reversed period as the only reason to refuse.
    // The start still stands at 18 December from the typing above.
    Typing::Type(Child<QLineEdit>(form, "SEUren"), S("8"));
    Typing::Type(Child<QLineEdit>(form, "DETot"), S("17/12/2026"));
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, S("de \"Vanaf\" datum (18/12/2026) moet voor de \"Tot\" datum (17/12/2026) liggen."));
    EXPECT_EQ(form->JobID(), -1);
}

TEST_F(BetalingenTest, AStrikeMakesTheInterruptionsAndAnRL2PerTickedStaffMemberWithoutOverlap)
{
    TPSStakingInGroepForm* form = OpenStaking();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(1);
    // The institution's only signing contact person is chosen at once.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LEContactPersoon")->GetLookupID(), 1);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LEHoofdStructuur")->GetLookupID(), -1);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LEGevolmachtigde")->GetLookupID(), -1);
    Typing::Type(Child<QLineEdit>(form, "SEDagen"), S("1"));
    Trigger(form, "APrepare");
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    const QVariantList& data = form->JobData();
    // The values have no names, so their order is what counts. First come the institution, the two
    // dates, the days and the hours, then a 1 because RL2s are wanted. The last three are the RL2
    // choices: -1 for the two still open and 1 for the contact person.
    ASSERT_EQ(data.size(), 9);
    EXPECT_EQ(data.at(0).toInt(), 1);
    EXPECT_EQ(data.at(1).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(data.at(2).toDate(), QDate(2026, 12, 17));
    EXPECT_DOUBLE_EQ(data.at(3).toDouble(), 1.0);
    EXPECT_EQ(data.at(4).toInt(), 0);
    EXPECT_EQ(data.at(5).toInt(), 1);
    EXPECT_EQ(data.at(6).toLongLong(), -1);
    EXPECT_EQ(data.at(7).toLongLong(), 1);
    EXPECT_EQ(data.at(8).toLongLong(), -1);
    EXPECT_FALSE(Child<QWidget>(form, "LEInstelling")->isEnabled());

    // Katrien Van Acker's reduced performance overlaps the strike.
    TQumoClientDataSet& rows = *form->CDSJob();
    // J_INTEGER1 is the staff member's key, and J_BOOLEAN2 is "+" where another interruption
    // overlaps the strike. Only such a row is passed over when the strike is carried out.
    ASSERT_TRUE(rows.Locate(S("J_INTEGER1"), 1));
    EXPECT_EQ(rows.FieldByName(S("J_BOOLEAN2"))->AsString(), S("+"));
    ASSERT_TRUE(rows.Locate(S("J_INTEGER1"), 2));
    EXPECT_EQ(rows.FieldByName(S("J_BOOLEAN2"))->AsString(), S("-"));
    // Everybody is ticked, including Katrien. That she gets no interruption below is therefore due
    // to the overlap and not to a missing tick.
    Trigger(form, "ASelectAll");

    // The RL2 choices are asked before anything runs.
    Trigger(form, "AExecute");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Geen hoofdstructuur voor school "))) << FDialogs.Last().Text.toStdString();
    // The key is looked up instead of written down, and it is used again further on to check which
    // main structure the RL2 got.
    const qint64 hs = Value(S("SELECT MIN(IP_ID) FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 1 AND IP_TYPE = 'HOOF'")).toLongLong();
    Child<TQumoLookupEdit>(form, "LEHoofdStructuur")->SetLookupID(hs);
    Trigger(form, "AExecute");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Geen gevolmachtigde (handtekening) voor school ")));
    // The number 7 is the key in the lookup list and not a staff number: the stored RL2 names
    // staff member 2 as the one who signs. The current number of RL2s is noted before the run to
    // compare with afterwards.
    Child<TQumoLookupEdit>(form, "LEGevolmachtigde")->SetLookupID(7);
    const int rlVoor = Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL")).toInt();
    FDialogs.Clear();
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();

    // Bart De Wilde: an interruption "045" and its RL2; Katrien: neither.
    const QString code045 = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '045'")).toString();
    // Of the three prepared rows, staff members 2 and 6 get an interruption. The strike days are
    // stored multiplied by 10000, so one day is 10000.
    EXPECT_EQ(Rows(S("SELECT DO_PERSONEEL_FK, DO_BEGINDATUM, DO_EINDDATUM, DO_STAKINGSDAGEN FROM DIENSTONDERBREKING "
                     "WHERE DO_CODE_FKP = %1 AND DO_BEGINDATUM = '2026-12-17' ORDER BY DO_PERSONEEL_FK").arg(code045)),
              (QStringList{S("2|2026-12-17|2026-12-17|10000"), S("6|2026-12-17|2026-12-17|10000")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL")).toInt(), rlVoor + 2);
    const QString doBart = Value(S("SELECT DO_ID FROM DIENSTONDERBREKING WHERE DO_CODE_FKP = %1 AND DO_PERSONEEL_FK = 2 "
                                   "AND DO_BEGINDATUM = '2026-12-17'").arg(code045)).toString();
    EXPECT_EQ(Rows(S("SELECT RL_INSTELLING_FK, RL_TYPE, RL_GEBEURTENISCODE, RL_HOOFDSTRUCTUUR_FKP, RL_CONTACTPERSOON_FK, "
                     "RL_HANDTEKENINGPERSONEEL_FK, RL_HANDTEKENINGNAAM, RL_HANDTEKENINGVOORNAAM, RL_GELDIGHEIDSDATUM "
                     "FROM RLPERPERSONEEL WHERE RL_PERSONEEL_FK = 2 AND RL_DIENSTONDERBREKING_FK = %1").arg(doBart)),
              QStringList{S("1|2|23045|%1|1|2|De Wilde|Bart|2026-12-17").arg(hs)});
    // The last job 32, value by value.
    const QVariantList& rl = form->RL2Data();
    // The list is that of the last RL2 request sent and is checked by position. Positions 12 and
    // 13 must stay null, which differs from an empty text or 0, so they are tested with isValid.
    ASSERT_EQ(rl.size(), 17);
    EXPECT_EQ(rl.at(1).toInt(), -1);
    EXPECT_GT(rl.at(2).toLongLong(), 0);
    EXPECT_EQ(rl.at(3).toInt(), 2);
    EXPECT_EQ(rl.at(4).toInt(), 23045);
    EXPECT_EQ(rl.at(14).toString(), S("X"));
    EXPECT_EQ(rl.at(16), QVariant(false));
    for (int i : {12, 13})
        EXPECT_FALSE(rl.at(i).isValid()) << i;

    ASSERT_TRUE(rows.Locate(S("J_INTEGER1"), 2));
    // The outcome is written back into each staff member's row, so the user sees who was handled.
    // Katrien's row must not carry the success text.
    EXPECT_EQ(rows.FieldByName(S("J_LONGTEXT3"))->AsString(), S("DO045 + RL2 OK."));
    ASSERT_TRUE(rows.Locate(S("J_INTEGER1"), 1));
    EXPECT_NE(rows.FieldByName(S("J_LONGTEXT3"))->AsString(), S("DO045 + RL2 OK."));
    EXPECT_TRUE(Enabled(form, "APrepare"));

    // A new preparation starts from a clean job; closing cleans it.
    Trigger(form, "APrepare");
    // The job number is used again, and the rows in the database must match those on the screen:
    // 3, with none left of the first run.
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_EQ(JobRows(jobID), rows.RecordCount());
    EXPECT_EQ(rows.RecordCount(), 3);
    QPointer<TPSStakingInGroepForm> guard(form);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(JobRows(jobID), 0);
}

TEST_F(BetalingenTest, WithoutRL2sNoChoicesAreAskedAndWithoutCode045NoneAreMade)
{
    struct TCase
    {
        bool RL2;
        bool Code045;
        const char* Fout; // empty: made
    };
    // The order matters. Code 045 is deleted from the second case on and does not come back, so
    // the case that needs it has to be the first.
    const TCase cases[] = {
        {false, true, ""},
        // Asked for RL2s, the screen stops before anything is sent.
        {true, false, "De dienstonderbrekingscode 045 (staking) ontbreekt in de tabel TPDO: "
                      "de RL2's kunnen niet aangemaakt worden."},
        // Without RL2s the server refuses; the prepared job stays.
        {false, false, "Fout bij Aanmaken van DO045 : "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.RL2) + std::to_string(c.Code045));
        FDialogs.Clear();
        if (!c.Code045)
            Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '045'"));
        TPSStakingInGroepForm* form = OpenStaking();
        ASSERT_NE(form, nullptr);
        auto* box = Child<QCheckBox>(form, "CBRL2Aanmaken");
        ASSERT_TRUE(box->isChecked());
        if (!c.RL2)
            box->click();
        // isVisibleTo asks whether the panel would show within its form, so the answer depends on
        // the check box and not on the state of the window itself.
        EXPECT_EQ(Child<QWidget>(form, "PRL2")->isVisibleTo(form), c.RL2);
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(1);
        // The RL2 choices are filled in for each case. Where RL2s are asked for, the missing code
        // is then the only thing that can stop the run.
        Child<TQumoLookupEdit>(form, "LEHoofdStructuur")->SetLookupID(
            Value(S("SELECT MIN(IP_ID) FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 1 AND IP_TYPE = 'HOOF'")).toLongLong());
        Child<TQumoLookupEdit>(form, "LEGevolmachtigde")->SetLookupID(7);
        Typing::Type(Child<QLineEdit>(form, "SEUren"), S("4"));
        Trigger(form, "APrepare");
        const int jobID = form->JobID();
        ASSERT_NE(jobID, -1);
        EXPECT_EQ(form->JobData().at(5).toInt(), c.RL2 ? 1 : 0);
        ASSERT_TRUE(form->CDSJob()->Locate(S("J_INTEGER1"), 2));
        // The tick is set without a Post, as when a user clicks a box and goes straight to the
        // button. The first case shows that the pending change is still taken along.
        form->CDSJob()->Edit();
        form->CDSJob()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        const int rlVoor = Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL")).toInt();
        const int doVoor = Value(S("SELECT COUNT(*) FROM DIENSTONDERBREKING")).toInt();
        Trigger(form, "AExecute");
        // The number of RL2s stays the same in all three cases: either none were asked for, or the
        // run was stopped before any could be made.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL")).toInt(), rlVoor);
        if (*c.Fout) {
            EXPECT_TRUE(FDialogs.Last().Text.startsWith(S(c.Fout))) << FDialogs.Last().Text.toStdString();
            EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DIENSTONDERBREKING")).toInt(), doVoor);
            // After a refusal the job and its rows remain, so the user can correct the cause and
            // try again without preparing anew.
            EXPECT_EQ(form->JobID(), jobID);
            EXPECT_GT(JobRows(jobID), 0);
        } else {
            EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
            // The newest interruption is taken by its highest key. Hours are stored multiplied by
            // 10000 like the days, so 4 hours is 40000.
            EXPECT_EQ(Rows(S("SELECT DO_STAKINGSUREN FROM DIENSTONDERBREKING WHERE DO_ID = (SELECT MAX(DO_ID) FROM "
                             "DIENSTONDERBREKING)")),
                      QStringList{S("40000")});
        }
        CloseForms();
    }
}

// --- benefits in kind and bicycle lease ------------------------------------------

TEST_F(BetalingenTest, ThePlatformChecksABenefitAndIsToldOfTheChange)
{
    // The watcher has to exist before the first save. Without it, a notification dialog would wait
    // for an answer that never comes.
    TMeldingWachter wachter;
    struct TCase
    {
        bool Actief;
        bool GeenPersona;
        bool InPersona;
        double Bijdrage;
        const char* Fout; // empty: saved
        int Meldingen;
    };
    // The own contribution differs in each group of cases, so the stored amount shows that this
    // particular save went through. The last case switches "In Persona" off and saves it, which is
    // why no case that needs the mark can come after it.
    const TCase cases[] = {
        // Inactive: no check (72 is above the laptop's ceiling), no notification.
        {false, false, true, 100, "", 0},
        {true, false, true, 100, "Eigen bijdrage voor PC of laptop mag niet groter zijn dan 72", 0},
        {true, false, true, 50, "", 1},
        {true, true, true, 40, "", 0},
        // Not "In Persona": neither checked nor reported.
        {true, false, false, 90, "", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bijdrage);
        FDialogs.Clear();
        wachter.Meldingen.clear();
        SetPersonaActief(c.Actief);
        // Bit 25 of the staff member's flags means that this person is kept out of the platform.
        // The whole field is overwritten, so 0 also clears what the previous case left there.
        Exec(S("UPDATE PERSONEEL SET PS_FLAGS = %1 WHERE PS_ID = 1").arg(c.GeenPersona ? (1 << 25) : 0));
        auto* tab = OpenTab<TPSVoordeelAlleAardForm>("KVA", "Voordelen alle aard");
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->CDSRecords()->RecordCount(), 1);
        EXPECT_EQ(tab->ZichtbarePagina(), S("TSMultimedia"));
        EXPECT_FALSE(Child<QWidget>(tab, "LCSoortGebruik")->isVisibleTo(tab)) << "no kind of use for a laptop";
        ASSERT_TRUE(tab->EditRecord());
        tab->CDSRecords()->FieldByName(S("VAA_EIGENBIJDRAGE"))->SetAsFloat(c.Bijdrage);
        // The mark is bit 0 of VAA_FLAGS and is already set in the record, so the click removes
        // it. The check below reads only that bit.
        if (!c.InPersona)
            Child<QCheckBox>(tab, "CBInPersona")->click();
        EXPECT_EQ(tab->CDSRecords()->FieldByName(S("VAA_FLAGS"))->AsInteger() & 1, c.InPersona ? 1 : 0);
        // When a notification follows, this call returns only after the watcher has cancelled the
        // dialog. By then the benefit itself is already saved, so cancelling does not undo it.
        const bool saved = tab->PostRecord();
        EXPECT_EQ(saved, *c.Fout == 0);
        if (*c.Fout) {
            EXPECT_TRUE(FDialogs.Last().Text.contains(S(c.Fout))) << FDialogs.Last().Text.toStdString();
            // A refused record stays in edit mode, so the user can correct the amount without
            // entering everything again.
            EXPECT_EQ(tab->CDSRecords()->State(), dsEdit);
        } else {
            // Amounts are stored multiplied by 10000: an own contribution of 50 is 500000 in the
            // table.
            EXPECT_EQ(Value(S("SELECT VAA_EIGENBIJDRAGE FROM VOORDEELALLEAARD WHERE VAA_ID = 1")).toDouble(),
                      c.Bijdrage * 10000);
        }
        EXPECT_EQ(wachter.Meldingen.size(), c.Meldingen);
        if (c.Meldingen == 1) {
            EXPECT_EQ(wachter.Meldingen.first(),
                      (std::pair<int, qint64>{int(TPersonaMeldingTypes::MultimediaMelding), 1}));
        }
        CloseForms();
    }
}

TEST_F(BetalingenTest, AnotherKindOfBenefitStartsFromEmptyValues)
{
    auto* tab = OpenTab<TPSVoordeelAlleAardForm>("KVA", "Voordelen alle aard");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->EditRecord());
    TQumoClientDataSet* vaa = tab->CDSRecords();
    ASSERT_FALSE(vaa->FieldByName(S("VAA_EIGENBIJDRAGE"))->IsNull());
    // The company car is found by its code in the parameter table, since the key could differ
    // between databases.
    const qint64 wagen = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'VAAT' AND P_CODE = '0009'")).toLongLong();
    Child<TQumoLookupEdit>(tab, "LCTypeVoordeel")->SetLookupID(wagen);
    EXPECT_EQ(tab->ZichtbarePagina(), S("TSBedrijfswagen"));
    // The fields of the former kind are made null and not 0, so no value of the laptop ends up in
    // the record of a car.
    EXPECT_TRUE(vaa->FieldByName(S("VAA_EIGENBIJDRAGE"))->IsNull());
    EXPECT_TRUE(vaa->FieldByName(S("VAA_PRIVETEBETALEN_FKP"))->IsNull());
    // The flags are the exception: they go back to 1, which is the "In Persona" mark, so a new
    // kind of benefit starts out as one that is reported.
    EXPECT_EQ(vaa->FieldByName(S("VAA_FLAGS"))->AsInteger(), 1);
    // An end date that is not known is stored as 31 December 2999 and not as null, so the field
    // always holds a real date after this button.
    Child<QPushButton>(tab, "BEinddatumOnbepaald")->click();
    EXPECT_EQ(vaa->FieldByName(S("VAA_EINDDATUM"))->AsDate(), QDate(2999, 12, 31));
    // Cancelling restores the former kind as well, and the visible page has to follow the record
    // back to the laptop.
    ASSERT_TRUE(tab->CancelRecord());
    EXPECT_EQ(tab->ZichtbarePagina(), S("TSMultimedia"));
}

TEST_F(BetalingenTest, DeletingALeaseReportsItWithItsIdType)
{
    auto* tab = OpenTab<TPSFietsLeaseForm>("KVA", "Fietslease");
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->CDSRecords()->RecordCount(), 1);
    EXPECT_EQ(tab->CDSRecords()->FieldByName(S("IS_CODE"))->AsString(),
              Value(S("SELECT IS_CODE FROM INSTELLING WHERE IS_ID = 1")).toString());
    // The lease prints as the list of the screen.
    const QString file = FConfig.filePath(S("fietslease.pdf"));
    tab->ReportExport(S("Overzicht fietslease"), S("PDF"), file, false);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(Pdftext::Text(file).contains(S("2029"))) << Pdftext::Text(file).toStdString();

    // The answer is set up beforehand, because the question appears inside DeleteRecord.
    FDialogs.ExpectQuestion(mrYes);
    ASSERT_TRUE(tab->DeleteRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FIETSLEASE")).toInt(), 0);
    // The deletion is recorded with the institution, the staff member, the key of the deleted
    // lease and the id type. That key must be taken before the lease is gone, as the table no
    // longer holds it afterwards.
    EXPECT_EQ(Rows(S("SELECT PVW_INSTELLING_FK, PVW_PERSONEEL_FK, PVW_DATA_FK, PVW_IDTYPE FROM PERSONAVERWIJDERING")),
              QStringList{S("1|1|1|12")});
    const QVariantList& data = tab->VerwijderData();
    // The report sends five values by position. The fourth is the id type 12, the same as in the
    // stored row, and the last is null once the job has been sent.
    ASSERT_EQ(data.size(), 5);
    EXPECT_EQ(data.at(3).toInt(), 12);
    EXPECT_FALSE(data.at(4).isValid()) << "the session text is not kept";
}

TEST_F(BetalingenTest, ARecordOfAContractOutsideTheAllowedInstitutionsIsNotListed)
{
    // The lease moves to Katrien's contract in the second school, and the
    // institution list the staff list follows offers only the first.
    Exec(S("UPDATE FIETSLEASE SET FL_DIENSTVERBAND_FK = 2"));
    // The second turn is the control: without the filter the same lease is listed, so its absence
    // in the first turn comes from the institutions allowed and not from moving it to another
    // contract.
    for (bool beperkt : {true, false}) {
        SCOPED_TRACE(beperkt);
        auto* list = dynamic_cast<TBrowseBasisForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelPerInstellingForm")));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->MasterBrowserSource(), nullptr);
        TDataSet* instellingen = list->MasterBrowserSource()->DataSet();
        ASSERT_TRUE(instellingen->Locate(S("IS_ID"), 1));
        // The current row is already institution 1 when the filter is set, so the staff list keeps
        // showing the same school. Only the set of institutions that can be chosen becomes
        // smaller.
        if (beperkt) {
            instellingen->SetFilter(S("IS_ID = 1"));
            instellingen->SetFiltered(true);
        }
        ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("KVA")));
        auto* tab = dynamic_cast<TPSFietsLeaseForm*>(list->OpenFormLink(S("Fietslease")));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->CDSRecords()->RecordCount(), beperkt ? 0 : 1);
        CloseForms();
    }
}
