// The RL document lists on the demo school, opened from the staff card and
// from the menu: the period menu and its caption, the school filter of the
// staff list, the shortened menu of the institution list, the wizard link;
// and the window of the errors the department returned for a document.

#include "Frmrldetails.h"
#include "Frmrlfoutdetails.h"
#include "Frmrllijsten.h"
#include "Frmrlwizard.h"
#include "Regstaffgov.h"

#include "Adminprefs.h"
#include "Frmdaterange.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "Schoolfilteritem.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "Datasetkolom.h"

#include <QApplication>
#include <QCheckBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the next modal date-range dialog as the user would.
void OnModalDateRange(std::function<void(TDateRangeForm&)> act)
{
    // The modal dialog blocks the code that opens it, so its answer has to be arranged beforehand.
    // A timer polls from inside the dialog's own event loop. It lives on the heap because this
    // function returns long before the dialog appears.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The timer and the callback are captured by value, since the parameters here are gone when
    // the first tick comes.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* form = dynamic_cast<TDateRangeForm*>(QApplication::activeModalWidget());
        // The cast gives null both when no modal window is up and when another kind of window is.
        // In either case the timer keeps running and looks again 5 ms later.
        if (!form)
            return;
        // Stopping comes before the callback, so a tick during a nested event loop can't run the
        // callback a second time. The delete is deferred because the timer owns this lambda and
        // the captured callback, which must live until the call returns.
        timer->stop();
        timer->deleteLater();
        act(*form);
    });
    timer->start();
}

// Finds a menu action by its object name, not its text. Callers use the result at once, as in
// MenuItem(...)->trigger(), so the name must exist; the failure message carries the name.
QAction* MenuItem(QWidget& form, const char* name)
{
    auto* action = form.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// Texts come back with their mnemonic marks, so "&Alle" is compared as such. Separators are left
// out and the expected lists hold only real entries.
QStringList MenuTexts(QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Fixture for the list tests: it pins the work date, loads the modules and opens the lists by the
// routes a user takes. The error window and detail fixtures further down build on it, so they
// share the pinned date and the demo data.
class RlLijstenTest : public TModuleTest
{
protected:
    RlLijstenTest() : TModuleTest("RlLijstenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // modules would be loaded on a fixture that isn't ready.
        if (HasFatalFailure())
            return;
        // WerkDatum() hands out a reference to a value shared by the whole process, so the old one
        // is kept here and put back in TearDown.
        FWerkDatum = Adminprefs::WerkDatum();
        // The period tests count on this day: it falls in the school year 01/09/2026 to
        // 31/08/2027, whatever the real date is. An empty QTime next to a valid date gives
        // midnight.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 5), QTime());
        LoadModule("staffadmin");
        LoadModule("staffgov");
    }

    void TearDown() override
    {
        // Put back even after a test moved the date itself, as the institution list test does, so
        // later tests start from the old value.
        Adminprefs::WerkDatum() = FWerkDatum;
        TModuleTest::TearDown();
    }

    // Pieter Coppens's (or another member's) RL documents, as the staff
    // card's link opens them.
    TRLPerPersoneelForm* OpenFromStaffCard(int ps = 4)
    {
        // The staff list is made by class name, so this test needs no header of the form and
        // handles it through its base class.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // The link opens the documents of the current staff row, so the row has to be right before
        // the link is followed. The default, 4, is Pieter Coppens.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("PS_ID"), ps));
        auto* form = dynamic_cast<TRLPerPersoneelForm*>(lijst->OpenFormLink(S("Zerozu RL berichten")));
        EXPECT_NE(form, nullptr);
        return form;
    }

    TQumoDBForm* OpenFromMenu(const char* path)
    {
        // Looks up the form class behind a menu entry instead of naming it, so the menu
        // registration is tested along the way. The path must match to the letter: the institution
        // entry ends in a full stop, the entity entry doesn't. Were two entries equal, the last
        // would win.
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == S(path))
                className = item.FormClassName;
        EXPECT_FALSE(className.isEmpty()) << path;
        // Opened with its browser, the form has a master source. Tests move that source's dataset
        // to choose the institution.
        auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr) << path;
        return form;
    }

    // The first document of the type of a staff member (Bart De Wilde has
    // one of each type the others lack).
    int DemoRLVan(int ps, int type)
    {
        // MIN gives the same document on each run when there are several. With no match it gives
        // NULL, which becomes 0.
        return Value(S("SELECT MIN(RL_ID) FROM RLPERPERSONEEL WHERE RL_PERSONEEL_FK = %1 AND RL_TYPE = %2")
                         .arg(ps)
                         .arg(type))
            .toInt();
    }

    // Fixed to Pieter Coppens at institution 1, and picked by type and status of shipment. He has
    // two shipped RL 2 documents, for example, and DemoRL(2, "V") takes the one with the lowest
    // id.
    int DemoRL(int type, const char* status)
    {
        return Value(S("SELECT MIN(RL_ID) FROM RLPERPERSONEEL WHERE RL_PERSONEEL_FK = 4 AND RL_INSTELLING_FK = 1 "
                       "AND RL_TYPE = %1 AND RL_STATUSVERZENDING = '%2'")
                         .arg(type)
                         .arg(S(status)))
            .toInt();
    }

    QDateTime FWerkDatum;
};

// Checks the state in which the list opens, before any menu choice: all periods, nine rows, with
// the columns and named filters in place.
TEST_F(RlLijstenTest, TheStaffCardTabListsTheDocumentsOfAllPeriodsWithTheirColumns)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("RLs"));
    EXPECT_EQ(form->Caption(), S("PS Steekkaart Overzicht RL's per personeelslid"));
    EXPECT_EQ(form->HelpContext(), 900199);
    EXPECT_EQ(form->Periode(), opAlle);
    EXPECT_EQ(form->findChild<QLabel*>(S("LCaption"))->text(), S("Alle RL-documenten"));
    TQumoClientDataSet* rl = form->CDSRL();
    // Ordered on the validity date (the newer of two on one day first):
    // De Zonnebloem's first, then Sint-Michiels'.
    EXPECT_EQ(Datasetkolom::Waarden(*rl, "RL_TYPE"), (QStringList{S("2"), S("5"), S("13"), S("2"), S("7"), S("16"), S("11"),
                                                  S("10"), S("1")}));
    // The checks of single fields need a known row. The first is a signed RL 2, the next an RL 5
    // that isn't signed, so both values of the calculated DigiSign field are seen.
    rl->First();
    EXPECT_EQ(rl->FieldByName(S("DC_OMSCHRIJVING"))->AsString(), S("RL 2 - Melding dienstonderbreking"));
    EXPECT_TRUE(rl->FieldByName(S("DigiSign"))->AsBoolean());
    EXPECT_EQ(rl->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(), S("012345"));
    rl->Next();
    EXPECT_FALSE(rl->FieldByName(S("DigiSign"))->AsBoolean());
    // This list is about one person, so the query has no staff columns. FindField answers null for
    // a missing field, which makes the absence testable.
    EXPECT_EQ(rl->FindField(S("PS_CODE")), nullptr);
    const TDataSet& fields = *rl;
    EXPECT_EQ(fields.FieldByName(S("RL_DATUMVERZENDING"))->DisplayLabel(), S("Verzonden"));
    EXPECT_EQ(fields.FieldByName(S("IC_TELEFOON"))->DisplayLabel(), S("Contactpersoon tel."));
    EXPECT_FALSE(fields.FieldByName(S("RL_ID"))->Visible());

    // The named filters by type and status.
    rl->SetNamedFilterActive(S("Foute berichten"), true);
    // Of the nine documents only the RL 13 has the failed status. The filter is switched off again
    // so the next one works on the full list.
    EXPECT_EQ(Datasetkolom::Waarden(*rl, "RL_TYPE"), QStringList{S("13")});
    rl->SetNamedFilterActive(S("Foute berichten"), false);
    rl->SetNamedFilterActive(S("RL 2"), true);
    // The status column is read here rather than the type: two rows show that the type filter kept
    // both RL 2 documents, and both turn out to be shipped.
    EXPECT_EQ(Datasetkolom::Waarden(*rl, "RL_STATUSVERZENDING"), (QStringList{S("V"), S("V")}));
    rl->SetNamedFilterActive(S("RL 2"), false);
}

// The school entries are built from the rows of the list. De Zonnebloem's rows come first, so its
// entry does too, and each school gets one entry however many rows it has.
TEST_F(RlLijstenTest, TheSchoolFilterOffersTheInstitutionsInTheOrderTheyFirstAppear)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    QMenu* menu = form->FilterMenu();
    // Five period entries, the entry for all schools and one per school make eight. The texts
    // include number, code and name of the school.
    EXPECT_EQ(MenuTexts(*menu), (QStringList{S("&Alle"), S("&Begin schooljaar"), S("&Volledig schooljaar"),
                                             S("&Huidig"), S("&Periode"), S("Alle scholen"),
                                             S("Alleen school: 012345 (BAZ De Zonnebloem)"),
                                             S("Alleen school: 023456 (SMZ Sint-Michiels)")}));
    EXPECT_TRUE(form->findChild<QToolButton*>(S("SBFilter"))->isEnabled());
    EXPECT_EQ(form->findChild<QToolButton*>(S("SBFilter"))->toolTip(), S("Filter RL-documenten"));

    // Sint-Michiels has IS_ID 2 and is also the second school in the menu. Its four documents
    // remain out of nine.
    MenuItem(*form, "miSchool2")->trigger();
    EXPECT_EQ(form->InstellingID(), 2);
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSRL(), "RL_TYPE"), (QStringList{S("16"), S("11"), S("10"), S("1")}));
    EXPECT_EQ(form->CaptionText(), S("Alle RL-documenten -  school: 023456 (SMZ Sint-Michiels)"));
    // The period stays in the filter even when all periods are shown: it then runs from 01/01/1900
    // to 31/12/2999. The school is joined to it with AND, so the two choices work together.
    EXPECT_EQ(form->LocalFilterText(),
              S("RL_DATUMGELDIGHEID >= '01/01/1900' AND RL_DATUMGELDIGHEID <= '31/12/2999' AND IS_ID = 2"));
    // The menu isn't really opened here, so the signal it would give is emitted by hand. The check
    // marks are read after that, as a user would see them.
    emit menu->aboutToShow();
    EXPECT_TRUE(MenuItem(*form, "miSchool2")->isChecked());
    EXPECT_FALSE(form->AlleScholenItem()->isChecked());

    MenuItem(*form, "miAlleScholen")->trigger();
    // -1 stands for no school chosen. Nine rows are back: five of De Zonnebloem and four of
    // Sint-Michiels.
    EXPECT_EQ(form->InstellingID(), -1);
    EXPECT_EQ(form->CDSRL()->RecordCount(), 9);
    EXPECT_EQ(form->CaptionText(), S("Alle RL-documenten"));
    emit menu->aboutToShow();
    EXPECT_TRUE(form->AlleScholenItem()->isChecked());
}

// Walks through three period choices with the work date at 05/10/2026. Each choice replaces the
// one before, so the counts can be compared directly.
TEST_F(RlLijstenTest, TheCurrentPeriodShowsTheDocumentsValidOnTheWorkDate)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    MenuItem(*form, "miHuidig")->trigger();
    EXPECT_EQ(form->Periode(), opHuidig);
    EXPECT_EQ(form->findChild<QLabel*>(S("LCaption"))->text(), S("RL-documenten met geldigheidsdatum 05/10/2026"));
    // Of the nine documents just one has the work date as its validity date, recognised by its
    // event code 23012.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSRL(), "RL_GEBEURTENISCODE"), QStringList{S("23012")});
    emit form->FilterMenu()->aboutToShow();
    EXPECT_TRUE(MenuItem(*form, "miHuidig")->isChecked());

    MenuItem(*form, "miVolledigSchooljaar")->trigger();
    EXPECT_EQ(form->CaptionText(), S("RL-documenten met geldigheidsdatum van 01/09/2026 tot 31/08/2027"));
    // Five documents fall in the whole school year. The next choice ends on the work date and
    // leaves one, so the other four are dated between 06/10/2026 and 31/08/2027.
    EXPECT_EQ(form->CDSRL()->RecordCount(), 5);
    MenuItem(*form, "miBeginSchooljaar")->trigger();
    EXPECT_EQ(form->CaptionText(), S("RL-documenten met geldigheidsdatum van 01/09/2026 tot 05/10/2026"));
    EXPECT_EQ(form->CDSRL()->RecordCount(), 1);
}

// Starts from the current period and not from the default, so that a cancel which falls back to
// all periods would be noticed.
TEST_F(RlLijstenTest, ACustomPeriodAppliesOnlyWhenTheDialogIsConfirmed)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    MenuItem(*form, "miHuidig")->trigger();
    // Kept for comparison after the cancel: the filter must come back literally the same, not just
    // show the same number of rows.
    const QString filter = form->CDSRL()->Filter();

    // Filled in by the callback and checked after the dialog has closed. Capturing these by
    // reference works because trigger() returns only when the dialog is done, so they are still in
    // scope.
    QString caption;
    QDate shown;
    OnModalDateRange([&](TDateRangeForm& dialog) {
        caption = dialog.Caption();
        shown = dialog.GetDatum(0);
        dialog.BAnnuleren()->click();
    });
    // The callback was armed first, because this call doesn't return until the dialog closes.
    MenuItem(*form, "miPeriode")->trigger();
    EXPECT_EQ(caption, S("Periode voor RL-documenten"));
    // The dialog opens on the start of the period in force, here the work date.
    EXPECT_EQ(shown, QDate(2026, 10, 5));
    // Period, filter, caption and rows are each checked, since a half-applied cancel could change
    // one and leave the others.
    EXPECT_EQ(form->Periode(), opHuidig);
    EXPECT_EQ(form->CDSRL()->Filter(), filter);
    EXPECT_EQ(form->CaptionText(), S("RL-documenten met geldigheidsdatum 05/10/2026"));
    EXPECT_EQ(form->CDSRL()->RecordCount(), 1);

    OnModalDateRange([](TDateRangeForm& dialog) {
        // Dates are typed into the fields as a user would do, so the reading of dd/mm/yyyy text is
        // tested too.
        Typing::Type(dialog.EDBegindatum(), S("01/11/2026"));
        Typing::Type(dialog.EDEinddatum(), S("31/01/2027"));
        dialog.BOK()->click();
    });
    MenuItem(*form, "miPeriode")->trigger();
    // Only now does the period become the custom one. Three documents have a validity date from
    // 01/11/2026 up to 31/01/2027.
    EXPECT_EQ(form->Periode(), opCustom);
    EXPECT_EQ(form->CaptionText(), S("RL-documenten met geldigheidsdatum van 01/11/2026 tot 31/01/2027"));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSRL(), "RL_TYPE"), (QStringList{S("5"), S("13"), S("2")}));
}

// Covers the two lists that are reached from the menu: per institution and per entity. Both offer
// three periods, without the whole school year, a custom period or a school filter.
TEST_F(RlLijstenTest, TheInstitutionListFromTheMenuOffersTheShortenedPeriodMenu)
{
    auto* form = dynamic_cast<TRLPerInstellingForm*>(OpenFromMenu("Zerozu|Overzicht RL berichten per instelling."));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Overzicht RLs"));
    EXPECT_EQ(form->HelpContext(), 900200);
    EXPECT_EQ(MenuTexts(*form->FilterMenu()), (QStringList{S("&Alle"), S("&Begin schooljaar"), S("&Huidig")}));
    // On Sint-Michiels in the (Zerozu) institution list: its documents with
    // their staff members.
    ASSERT_NE(form->MasterBrowserSource(), nullptr);
    // The rows follow the master: moving it to institution 2 makes the list show that institution,
    // and the count below is taken without reopening anything.
    ASSERT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 2));
    // The expected number comes from the database, so extra demo documents for this school won't
    // break the test.
    EXPECT_EQ(form->CDSRL()->RecordCount(),
              Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL WHERE RL_INSTELLING_FK = 2")).toInt());
    form->CDSRL()->First();
    EXPECT_EQ(form->CDSRL()->FieldByName(S("PS_CODE"))->DisplayLabel(), S("Code"));
    EXPECT_TRUE(form->CDSRL()->FieldByName(S("PS_STAMBOEKNUMMER"))->Visible());
    // The period is worked out when the menu item is triggered, so the date has to be moved first.
    // On 01/09/2027 two of the school's documents become valid, an RL 11 and an RL 16.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 9, 1), QTime());
    MenuItem(*form, "miHuidig")->trigger();
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSRL(), "RL_TYPE"), (QStringList{S("11"), S("16")}));

    // Opening the entity list goes through the same lookup, but with a path that has no full stop
    // at the end.
    auto* groep = dynamic_cast<TRLPerInstellingsgroepForm*>(OpenFromMenu("Zerozu|Overzicht RL berichten per entiteit"));
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->Caption(), S("PS Zerozu Overzicht RL documenten per entiteit"));
    EXPECT_EQ(MenuTexts(*groep->FilterMenu()), (QStringList{S("&Alle"), S("&Begin schooljaar"), S("&Huidig")}));
}

// The institution list with its settings hooks at hand.
class TInstellingLijst : public TRLPerInstellingForm
{
public:
    using TRLPerInstellingForm::DoRestoreQumoFormSettings;
    using TRLPerInstellingForm::DoSaveQumoFormSettings;
};

// Goes through the settings both ways: a period written by hand is restored, and a custom one is
// saved by one form and read by another.
TEST_F(RlLijstenTest, TheKeptPeriodIsRestoredWithItsCaption)
{
    TMemIniFile ini{QString()};
    // The period is kept under the form's section by the name of its constant, not by its number,
    // so renaming a constant would make kept settings unreadable.
    ini.WriteString(S("TRLPerInstellingForm"), S("Periode"), S("opHuidig"));
    TInstellingLijst form;
    // A new form stands on all periods. This shows that the value checked below comes from the
    // settings.
    EXPECT_EQ(form.Periode(), opAlle);
    form.DoRestoreQumoFormSettings(ini, S("TRLPerInstellingForm"));
    EXPECT_EQ(form.Periode(), opHuidig);
    EXPECT_EQ(form.CaptionText(), S("RL-documenten met geldigheidsdatum 05/10/2026"));

    // The dates are set first and the period is switched to custom after that, so the range is
    // known by the time it takes effect.
    form.SetCustomPeriode(QDate(2026, 1, 1), QDate(2026, 2, 1));
    form.SetPeriode(opCustom);
    TMemIniFile saved{QString()};
    form.DoSaveQumoFormSettings(saved, S("TRLPerInstellingForm"));
    EXPECT_EQ(saved.ReadString(S("TRLPerInstellingForm"), S("Periode"), QString()), S("opCustom"));
    // A second form is used because the first still has the dates in memory. That it shows
    // 01/01/2026 to 01/02/2026 proves that both dates were saved along with the name of the
    // period.
    TInstellingLijst again;
    again.DoRestoreQumoFormSettings(saved, S("TRLPerInstellingForm"));
    EXPECT_EQ(again.CaptionText(), S("RL-documenten met geldigheidsdatum van 01/01/2026 tot 01/02/2026"));
}

// The official print has a single entry in the report list, while the text it prints depends on
// the type of the row the list stands on.
TEST_F(RlLijstenTest, TheOfficialPrintUsesTheLayoutOfTheCurrentRowsType)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    // Name and layout file are joined into one text, so a single comparison checks both, and the
    // order of the reports as well.
    QStringList names;
    for (const TQumoReportDef& def : form->ReportDefs())
        names << def.Name + S("=") + def.FileName;
    EXPECT_EQ(names, (QStringList{S("Overzicht RLs=oprl.arf"), S("Overzicht RLs van dit type=oprlt.arf"),
                                  S("Officiële afdruk=rl.arf")}));
    // The row decides what is printed, so it is chosen before Print. RL 10 isn't the first row, so
    // a print that ignored the position would show another text.
    ASSERT_TRUE(form->CDSRL()->Locate(S("RL_TYPE"), 10));
    // Printing has to be initialised before the print manager is asked for.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    // The options are pushed so the output file set below counts for this print alone.
    // PopPrintOptions brings back the ones from before.
    pm->PushPrintOptions(true);
    const QString printed = FConfig.path() + S("/officieel.pdf");
    pm->Options().OutputFileName = printed;
    form->Print(S("Officiële afdruk"));
    pm->PopPrintOptions();
    ASSERT_TRUE(QFile::exists(printed));
    const QString text = Pdftext::Text(printed);
    EXPECT_TRUE(text.contains(S("RL 10 - Melding plage-uren"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Coppens"))) << text.toStdString();
}

// The overviews print the list in the module's layouts, "of this type" only
// the rows of the current row's type.
TEST_F(RlLijstenTest, TheOverviewsPrintTheListInTheirLayouts)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    // The report "of this type" takes its type from the current row, here RL 2.
    ASSERT_TRUE(form->CDSRL()->Locate(S("RL_TYPE"), 2));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    // Prints one report to a PDF and gives back its text. Both calls use the same file name, so
    // the old file is removed first; otherwise a print that made nothing would be judged on the
    // previous result. No file gives an empty text, which fails the checks for expected words.
    const auto printed = [&](const QString& report) {
        pm->PushPrintOptions(true);
        const QString file = FConfig.path() + S("/overzicht.pdf");
        QFile::remove(file);
        pm->Options().OutputFileName = file;
        form->Print(report);
        pm->PopPrintOptions();
        return QFile::exists(file) ? Pdftext::Text(file) : QString();
    };
    const QString all = printed(S("Overzicht RLs"));
    EXPECT_TRUE(all.contains(S("RL 2 - Melding"))) << all.toStdString();
    EXPECT_TRUE(all.contains(S("RL 13 - Premie"))) << all.toStdString();
    const QString ofType = printed(S("Overzicht RLs van dit type"));
    EXPECT_TRUE(ofType.contains(S("RL 2 - Melding"))) << ofType.toStdString();
    // The RL 13 is in the full overview and absent here, so the limit to one type works. The RL 2
    // line above shows that this isn't just an empty print.
    EXPECT_FALSE(ofType.contains(S("RL 13 - Premie"))) << ofType.toStdString();
    EXPECT_TRUE(all.contains(S("Overzicht RLs"))) << all.toStdString();
    EXPECT_TRUE(ofType.contains(S("Overzicht RLs van dit type"))) << ofType.toStdString();
    // The list itself shows all its rows again, on the row it stood on.
    EXPECT_EQ(form->CDSRL()->FieldByName(S("RL_TYPE"))->AsInteger(), 2);
    // Finding the RL 13 proves that the limit to one type was lifted after the print; with it
    // still in force this row would be missing.
    EXPECT_TRUE(form->CDSRL()->Locate(S("RL_TYPE"), 13));
}

// The institution list's overviews name the staff members; the details of
// a shipment print the documents of the current row's shipment.
TEST_F(RlLijstenTest, TheInstitutionListPrintsItsOverviewsAndTheShipment)
{
    auto* form = dynamic_cast<TRLPerInstellingForm*>(OpenFromMenu("Zerozu|Overzicht RL berichten per instelling."));
    ASSERT_NE(form, nullptr);
    // On Sint-Michiels, Bart De Wilde's RL 8, shipped with his RL 9.
    ASSERT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 2));
    // Kept in a variable, because the same id is needed after the prints to see whether the list
    // still stands on this row.
    const int rl8 = DemoRLVan(2, 8);
    ASSERT_TRUE(form->CDSRL()->Locate(S("RL_ID"), rl8));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    // Works as in the test before this one, with one addition: when Print throws, the exception
    // leaves this helper before its PopPrintOptions, and the caller has to make up for that.
    const auto printed = [&](const QString& report) {
        pm->PushPrintOptions(true);
        const QString file = FConfig.path() + S("/overzicht.pdf");
        QFile::remove(file);
        pm->Options().OutputFileName = file;
        form->Print(report);
        pm->PopPrintOptions();
        return QFile::exists(file) ? Pdftext::Text(file) : QString();
    };
    const QString all = printed(S("Overzicht alle RLs"));
    EXPECT_TRUE(all.contains(S("Overzicht alle RLs"))) << all.toStdString();
    // Both names must be there, because the documents of one school belong to several staff
    // members.
    EXPECT_TRUE(all.contains(S("Coppens")) && all.contains(S("De Wilde"))) << all.toStdString();
    EXPECT_TRUE(all.contains(S("RL 1 - Melding opdrachtenpakket"))) << all.toStdString();
    // The RL 9 was shipped together with this RL 8, yet it isn't in this overview: the selection
    // goes by type and not by shipment.
    const QString ofType = printed(S("Overzicht alle RLs van dit type"));
    EXPECT_TRUE(ofType.contains(S("RL 8 - Melding cumul"))) << ofType.toStdString();
    EXPECT_FALSE(ofType.contains(S("RL 9 - Identificatie"))) << ofType.toStdString();
    // Here the selection goes by shipment: RL 8 and RL 9 share one number and are both printed,
    // while an RL 1 of the same school stays out.
    const QString zending = printed(S("Details van de zending"));
    EXPECT_TRUE(zending.contains(S("Details van de zending"))) << zending.toStdString();
    EXPECT_TRUE(zending.contains(S("20260901000000002"))) << zending.toStdString();
    EXPECT_TRUE(zending.contains(S("RL 8 - Melding cumul")) && zending.contains(S("RL 9 - Identificatie")))
        << zending.toStdString();
    EXPECT_FALSE(zending.contains(S("RL 1 - Melding opdrachtenpakket"))) << zending.toStdString();
    // Three prints later the list is still on the same document, so printing put back the row each
    // time.
    EXPECT_EQ(form->CDSRL()->FieldByName(S("RL_ID"))->AsInteger(), rl8);
    // A document that was not shipped has no shipment to print.
    ASSERT_TRUE(form->CDSRL()->Locate(S("RL_ID"), DemoRLVan(4, 10)));
    // An RL 10 of Pieter Coppens has no shipment, so the report must be refused with a readable
    // message. The added failure catches a print that goes through in silence.
    try {
        printed(S("Details van de zending"));
        ADD_FAILURE() << "printed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Dit RL-document werd nog niet verzonden."));
    }
    // Balances the push made by the helper in the call that threw. Without it the options of that
    // print would stay in force.
    pm->PopPrintOptions();
}

// The wizard holds a callback to the list that opened it, and the user may close the list first.
// The callback has to notice that instead of using the deleted form.
TEST_F(RlLijstenTest, TheInstitutionListsWizardOutlivesTheList)
{
    auto* form = dynamic_cast<TRLPerInstellingForm*>(OpenFromMenu("Zerozu|Overzicht RL berichten per instelling."));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 2));
    // The QPointer turns null if the wizard is destroyed together with the list, which a plain
    // pointer wouldn't show.
    QPointer<TRLWizardForm> wizard = dynamic_cast<TRLWizardForm*>(form->OpenFormLink(S("Nieuwe RL")));
    ASSERT_TRUE(wizard);
    // The institution comes from the master row chosen above, not from a document row.
    EXPECT_EQ(wizard->ISID(), 2);
    ASSERT_TRUE(wizard->OnNewRL);
    delete form;
    // The list is gone: telling it of a new document does nothing.
    wizard->OnNewRL(*wizard);
    // After the list is gone nothing in this test closes the wizard, so it is deleted here.
    delete wizard.data();
}

// Checks what the signing dialog is told about the document to sign. The staff list and the
// institution list give the same kind of answers but find the person's name in different ways.
TEST_F(RlLijstenTest, TheSigningAnswersAreAboutTheCurrentRow)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    // The id is looked up in the database and used to choose the row, so the document id answered
    // below can be compared with it.
    const int rl = DemoRL(2, "V");
    ASSERT_TRUE(form->CDSRL()->Locate(S("RL_ID"), rl));
    EXPECT_EQ(form->GetDialogClass(), S("TDocSignPsSingleDlg"));
    // The staff list has no names of its own: the staff card's are taken.
    const QString package = form->PackageName(S("Officiële afdruk"));
    EXPECT_TRUE(package.startsWith(S("RL 2 - Melding dienstonderbreking - De Zonnebloem - "))) << package.toStdString();
    // Start and end of the name are checked apart, and what lies between them is left open. The
    // blank after the first name is part of the result.
    EXPECT_TRUE(package.endsWith(S(" - Coppens Pieter "))) << package.toStdString();
    EXPECT_TRUE(form->DocumentName(QString()).startsWith(S("RL 2 - Geldigheidsdatum: ")));
    EXPECT_EQ(form->GetPersoonID(), 4);
    EXPECT_EQ(form->GetDocumentSourceId(), rl);
    EXPECT_EQ(form->GetInstellingIDField()->AsInteger(), 1);
    EXPECT_TRUE(form->GetNeedNewPreviewOnTemplateSwitch());

    // The institution list names the row's staff member.
    auto* lijst = dynamic_cast<TRLPerInstellingForm*>(OpenFromMenu("Zerozu|Overzicht RL berichten per instelling."));
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 2));
    // Institution 2 has documents of several people. This row belongs to Ann Smets, with PS_ID 5,
    // so name and person must come from the row and not from the list's master.
    ASSERT_TRUE(lijst->CDSRL()->Locate(S("RL_TYPE"), 14));
    EXPECT_TRUE(lijst->PackageName(QString()).endsWith(S(" - Smets Ann "))) << lijst->PackageName(QString()).toStdString();
    EXPECT_EQ(lijst->GetPersoonID(), 5);
}

// The link opens the wizard modally, so a timer plays the user, as in OnModalDateRange. The list
// has to show the new document when the wizard is gone.
TEST_F(RlLijstenTest, NieuweRLOpensTheWizardForTheStaffMemberAndTheListFollowsTheNewDocument)
{
    TRLPerPersoneelForm* form = OpenFromStaffCard();
    ASSERT_NE(form, nullptr);
    const TQumoFormLink* link = form->FindFormLink(S("Nieuwe RL"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Snapshot);
    EXPECT_TRUE(link->Modal);
    // The default link is the one a double click on a row follows. The detail tests rely on that
    // to open their form.
    EXPECT_TRUE(form->FindFormLink(S("Details"))->IsDefault);

    // The wizard opens modally: the scripted step checks what it got and
    // makes a document as the wizard's job would, then tells the list.
    int psID = -1;
    // -1 can't be a real id, so a step that never ran is seen in the checks at the end.
    int isID = -1;
    int nieuw = -1;
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The test's variables are captured by reference: OpenFormLink doesn't return before the
    // wizard closes, so they are still there. The timer pointer is copied.
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* wizard = dynamic_cast<TRLWizardForm*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        timer->stop();
        timer->deleteLater();
        psID = wizard->PSID();
        isID = wizard->ISID();
        ASSERT_TRUE(wizard->OnNewRL);
        // Written straight into the database, so the list can't know of the row until it is told.
        // With the nine documents already there, the count becomes ten.
        Exec(S("INSERT INTO RLPERPERSONEEL (RL_ID, RL_PERSONEEL_FK, RL_INSTELLING_FK, RL_TYPE, RL_GEBEURTENISCODE, "
               "RL_GELDIGHEIDSDATUM, RL_STATUS, RL_STATUSVERZENDING) VALUES (9001, 4, 1, 2, 23012, '2026-10-05', 0, 'X')"));
        nieuw = 9001;
        // This is the call the wizard makes when it has a new document; the list answers by
        // reopening. It has to come before the close, while the wizard still exists.
        wizard->OnNewRL(*wizard);
        // Ends the modal loop, and with that lets OpenFormLink return to the test.
        wizard->close();
    });
    timer->start();
    // A row of the second school is chosen on purpose: the wizard must get that row's institution,
    // 2, and not the one of the first row.
    ASSERT_TRUE(form->CDSRL()->Locate(S("IS_ID"), 2));
    form->OpenFormLink(S("Nieuwe RL"));
    EXPECT_EQ(psID, 4);
    EXPECT_EQ(isID, 2);
    EXPECT_EQ(nieuw, 9001);
    // The wizard's RLId is that of the document it made; one made outside it
    // leaves the list reopened with the new row in it.
    EXPECT_EQ(form->CDSRL()->RecordCount(), 10);
}

// --- the errors of a return shipment

class RlFoutDetailsTest : public RlLijstenTest
{
protected:
    // Opens the error window for one document as its caller would: a dataset with the document, a
    // data source on it, and the institution id. The window is kept in FForm and the returned grid
    // belongs to it, so the grid is gone once the form is deleted. To call this twice in one test,
    // delete the form first, because the dataset and source under it are replaced.
    QTableWidget* Show(int rlID, int isID)
    {
        FRL = std::make_unique<TQumoClientDataSet>();
        FRL->SetConnection(FServer.Connection());
        FRL->SetProvName(S("DSPShowRL"));
        // The parameter selects the document and must be set before Open, which runs the query.
        FRL->ParamByName(S("RL_ID"))->SetValue(rlID);
        FRL->Open();
        FSource = std::make_unique<TDataSource>();
        FSource->SetDataSet(FRL.get());
        FForm = new TRLFoutDetailsForm;
        FForm->SetConnection(FServer.Connection());
        FForm->Initialize(isID, FSource.get());
        FForm->show();
        return FForm->Fouten();
    }
    // The order follows who uses whom: the window reads the source and the source points to the
    // dataset. The base class comes last, as the dataset still uses its server connection.
    void TearDown() override
    {
        delete FForm.data();
        FSource.reset();
        FRL.reset();
        RlLijstenTest::TearDown();
    }

    // A cell without an item reads as empty text, so tests can compare cells that were never
    // filled without checking for null.
    static QString Cell(QTableWidget* grid, int row, int column)
    {
        QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    // Same rule as for cells: a column without a header item gives an empty text. The test without
    // errors leans on this for its first three columns.
    static QString Header(QTableWidget* grid, int column)
    {
        QTableWidgetItem* item = grid->horizontalHeaderItem(column);
        return item ? item->text() : QString();
    }

    std::unique_ptr<TQumoClientDataSet> FRL;
    std::unique_ptr<TDataSource> FSource;
    // Becomes null when the form is deleted, so a test may delete the window itself and TearDown
    // then deletes nothing.
    QPointer<TRLFoutDetailsForm> FForm;
};

// The department returns its errors as lines of fixed width, and two lines together describe one
// error. The demo RL 13 has two such errors.
TEST_F(RlFoutDetailsTest, EachPairOfLinesIsOneRowCutAtItsPositions)
{
    QTableWidget* grid = Show(DemoRL(13, "F"), 1);
    EXPECT_EQ(FForm->windowTitle(), S("RL Fouten Terugzending"));
    EXPECT_TRUE(FForm->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ((QStringList{Header(grid, 0), Header(grid, 1), Header(grid, 2), Header(grid, 3)}),
              (QStringList{S("Foutcode"), S("Veldnaam"), S("Waarde"), S("Omschrijving")}));
    EXPECT_EQ(grid->columnWidth(0), 82);
    EXPECT_EQ(grid->columnWidth(3), 311);
    EXPECT_EQ(Cell(grid, 0, 0), S("E130021"));
    // Trailing blanks stay as cut from the line.
    EXPECT_EQ(Cell(grid, 0, 1), S("RL13_BEDRAGPREMIE").leftJustified(30));
    EXPECT_EQ(Cell(grid, 0, 3), S("Bedrag premie groter dan toegelaten maximum").leftJustified(125));
    // Each text is padded to the width of its field, 30 for the field name, 125 for the
    // description and 70 for the value, because the window cuts the line without trimming.
    EXPECT_EQ(Cell(grid, 0, 2), S("0000125000").leftJustified(70));
    EXPECT_EQ(Cell(grid, 1, 0), S("E130007"));
    EXPECT_EQ(Cell(grid, 1, 2), S("99").leftJustified(70));
}

// Makes its own lines, so that their number and exact layout are known.
TEST_F(RlFoutDetailsTest, AnOddLastLineIsNotShownAndNoLinesSayThereAreNone)
{
    const int rl = DemoRL(2, "V");
    // First line of a pair: the field name starts at position 43, the error code at 73 and the
    // description at 80. That makes 43 + 30 + 7 + 125 + 5 = 210 characters.
    const QString first = S("0001").leftJustified(43) + S("RL2_CODE").leftJustified(30) + S("E020001")
                          + S("Code onbekend").leftJustified(125) + S("     ");
    // Second line of a pair: the rejected value starts at position 132 and is 70 long, so 132 + 70
    // + 8 gives the same 210 characters.
    const QString second = S("RL02").leftJustified(132) + S("XYZ").leftJustified(70) + S("        ");
    // Three lines make one full pair, and the third, a first half again, has no partner. One row
    // is expected, not two.
    const struct
    {
        int Nummer;
        QString Lijn;
    } lines[] = {{1, first}, {2, second}, {3, first}};
    for (const auto& line : lines)
        Exec(S("INSERT INTO RLTERUGZENDINGLIJN (EZ_ID, EZ_RL_FK, EZ_INSTELLING_FK, EZ_LIJN, EZ_VOLGNUMMER) "
               "VALUES (%1, %2, 1, '%3', %4)")
                 .arg(9000 + line.Nummer)
                 .arg(rl)
                 .arg(line.Lijn)
                 .arg(line.Nummer));
    // The rows have ids 9001 to 9003 and sequence numbers 1 to 3, which tell the window which
    // lines belong together.
    QTableWidget* grid = Show(rl, 1);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(Cell(grid, 0, 0), S("E020001"));
    EXPECT_EQ(Cell(grid, 0, 2), S("XYZ").leftJustified(70));
    // The lines of another institution are not this document's.
    delete FForm.data();
    grid = Show(rl, 2);
    // Without errors the grid still has one row. It holds the message under the description, and
    // the other three columns have neither header nor text.
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ((QStringList{Header(grid, 0), Header(grid, 1), Header(grid, 2), Header(grid, 3)}),
              (QStringList{QString(), QString(), QString(), S("Omschrijving")}));
    EXPECT_EQ(Cell(grid, 0, 3), S("Geen fouten terugzending gevonden"));
    EXPECT_EQ(Cell(grid, 0, 0), QString());
}

} // namespace

// --- the details of one document

namespace {

// Fixture for the details of one document. The form is reached through the staff card and the
// list, so list and details exist side by side and have to be cleaned up together by Forget.
class RlDetailsTest : public RlLijstenTest
{
protected:
    // The details of the document, as a double click on its row in the
    // staff card's RL list opens them.
    TRLDetailsForm* OpenDetails(int rlID, int ps = 4)
    {
        // Kept in a member because the list must stay open behind the details and Forget needs it
        // later.
        FLijst = OpenFromStaffCard(ps);
        if (!FLijst)
            return nullptr;
        EXPECT_TRUE(FLijst->CDSRL()->Locate(S("RL_ID"), rlID));
        auto* grid = FLijst->findChild<TQumoDBgrid*>(S("GRRL"));
        EXPECT_NE(grid, nullptr);
        // Calls the handler directly in place of a mouse event. It follows the list's default
        // link, which is Details.
        grid->OnDblClick();
        TRLDetailsForm* form = nullptr;
        // The details may hang under the list or stand as a window of their own, so both groups
        // are searched. The first match is taken, which is why an earlier details form must be
        // closed before the next one is opened.
        QList<QWidget*> widgets = FLijst->findChildren<QWidget*>();
        widgets << QApplication::topLevelWidgets();
        for (QWidget* widget : std::as_const(widgets))
            if ((form = dynamic_cast<TRLDetailsForm*>(widget)))
                break;
        EXPECT_NE(form, nullptr);
        return form;
    }

    // A missing field is reported by name and read as empty text, so the test goes on and shows
    // its other failures too.
    static QString EditText(QWidget* form, const char* name)
    {
        auto* edit = form->findChild<QLineEdit*>(S(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit ? edit->text() : QString();
    }
    static QPushButton* Button(QWidget* form, const char* name)
    {
        auto* button = form->findChild<QPushButton*>(S(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // Tests change the database with plain SQL, which the open form doesn't see. Closing and
    // opening the dataset reads the row again and makes the form redo its texts and buttons.
    void Reopen(TRLDetailsForm* form)
    {
        form->CDSShowRL()->Close();
        form->CDSShowRL()->Open();
    }

    // Closes the details and their list, so the next ones are found.
    void Forget(TRLDetailsForm* form)
    {
        // Deleting one of the two may take the other with it, so both are watched: a pointer that
        // became null makes the second delete do nothing. For the same reason a null form is
        // accepted, as on the first round of a loop.
        QPointer<TRLDetailsForm> details(form);
        QPointer<TRLPerPersoneelForm> lijst(FLijst);
        delete details.data();
        delete lijst.data();
        FLijst = nullptr;
    }

    // Null before OpenDetails and again after Forget.
    TRLPerPersoneelForm* FLijst = nullptr;
};

TEST_F(RlDetailsTest, TheHeaderShowsTheCalculatedTexts)
{
    TRLDetailsForm* form = OpenDetails(DemoRL(2, "V"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Steekkaart/Zerozu Bekijken details RL"));
    EXPECT_EQ(form->TabCaption(), S("RL Details"));
    // The type is padded to two places, so type 2 starts with a blank. The text also ends in a
    // blank, which is part of what is compared.
    EXPECT_EQ(EditText(form, "EZending"), S(" 2 - 23012 - RL 2 - Melding dienstonderbreking "));
    EXPECT_EQ(EditText(form, "EStatus"), S("V - Verzonden"));
    // Code and register number are read from the database, so the test checks how the text is put
    // together and not the demo values. The code is right-aligned to five places.
    const QString code = Value(S("SELECT PS_CODE FROM PERSONEEL WHERE PS_ID = 4")).toString();
    const QString stamboek = Value(S("SELECT PS_STAMBOEKNUMMER FROM PERSONEEL WHERE PS_ID = 4")).toString();
    EXPECT_EQ(EditText(form, "EPersoneel"), code.rightJustified(5) + S(" - ") + stamboek + S(" - Pieter Coppens"));
    EXPECT_EQ(EditText(form, "EInstelling"), S("BAZ - 012345 De Zonnebloem ()"));
    EXPECT_EQ(EditText(form, "ERefZending"), S("20261006000000001"));
    EXPECT_FALSE(Button(form, "BToonFouten")->isEnabled());
    // The header has its own dataset, and a second one is chosen by the type of the document. For
    // an RL 2 that is DSPShowRL2.
    EXPECT_EQ(form->CurrentRLDataset()->ProvName(), S("DSPShowRL2"));

    // The letter is matched without regard to case but shown as it was given, so "f" becomes "f -
    // Fout bericht". The whole code has to match: "VV" is unknown although "V" is a status.
    const struct
    {
        const char* Status;
        const char* Text;
    } statussen[] = {{"B", "B - Bevestigd"},    {"f", "f - Fout bericht"}, {"O", "O - In opmaak"},
                     {"X", "X - Te verzenden"}, {"Z", "Z - Zending aangemaakt"}, {"P", "P - Onbekende status"},
                     {"VV", "VV - Onbekende status"}};
    for (const auto& s : statussen)
        EXPECT_EQ(TRLDetailsForm::StatusOmschrijving(S(s.Status)), S(s.Text)) << s.Status;
    // Codes 0, 6 and 12 have no description and give an empty text instead of an error; 2 and 7
    // show that the codes in between do have one.
    for (int code : {0, 6, 12})
        EXPECT_EQ(TRLDetailsForm::BurgerlijkeStaat(code), QString()) << code;
    EXPECT_EQ(TRLDetailsForm::BurgerlijkeStaat(2), S("Gehuwd"));
    EXPECT_EQ(TRLDetailsForm::BurgerlijkeStaat(7), S("Geestelijke : ongehuwd"));
}

// A cancellation is a new document that points to the old one; the shipped document itself stays.
// After one the button goes off, until the document is opened again.
TEST_F(RlDetailsTest, AnRL2CancellationSendsTheCancellingEventOnceAPerOpening)
{
    const int rl = DemoRL(2, "V");
    TRLDetailsForm* form = OpenDetails(rl);
    ASSERT_NE(form, nullptr);
    QPushButton* annulatie = Button(form, "BAnnulatieRL2");
    ASSERT_TRUE(annulatie->isEnabled());
    annulatie->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(FDialogs.Last().Text, S("Met succes annulatie RL 2 aangemaakt."));
    // The new row is found through its reference to the cancelled document. It keeps type 2 and
    // institution 1, has event 25012 where the original had 23012, and waits with status X to be
    // sent.
    EXPECT_EQ(Rows(S("SELECT RL_TYPE, RL_GEBEURTENISCODE, RL_STATUSVERZENDING, RL_INSTELLING_FK, RLD_GEANNULEERDRL_FK "
                     "FROM RLPERPERSONEEL JOIN RLDETAIL ON RLD_RL_FK = RL_ID WHERE RLD_GEANNULEERDRL_FK = %1")
                       .arg(rl)),
              QStringList{S("2|25012|X|1|%1").arg(rl)});
    EXPECT_TRUE(form->AnnulatieGemaakt());
    EXPECT_FALSE(annulatie->isEnabled());
    // Still on the document it was opened on; reopened, it may cancel again.
    EXPECT_EQ(form->CDSShowRL()->FieldByName(S("RL_ID"))->AsInteger(), rl);
    // The block on a second cancellation belongs to this opening and isn't stored with the
    // document, so reopening lifts it.
    Reopen(form);
    EXPECT_TRUE(annulatie->isEnabled());

    // A supplement or a cancellation itself offers none.
    for (int event : {24012, 25012}) {
        // The same document is given each event code in turn, so the code is the only thing that
        // can switch the button off.
        Exec(S("UPDATE RLPERPERSONEEL SET RL_GEBEURTENISCODE = %1 WHERE RL_ID = %2").arg(event).arg(rl));
        Reopen(form);
        EXPECT_FALSE(annulatie->isEnabled()) << event;
    }
}

TEST_F(RlDetailsTest, AnRL2CancelledBeforeAsksFirstAndNoSendsNothing)
{
    // Looks for the RL 2 by its flag, as DemoRL can't tell it from the other shipped one. Flag
    // value 2 is the mark of an earlier cancellation.
    const int rl = Value(S("SELECT RL_ID FROM RLPERPERSONEEL WHERE RL_PERSONEEL_FK = 4 AND RL_INSTELLING_FK = 1 "
                           "AND RL_TYPE = 2 AND RL_FLAGS = 2"))
                       .toInt();
    TRLDetailsForm* form = OpenDetails(rl);
    ASSERT_NE(form, nullptr);
    const QVariant voor = Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL"));
    // The answer must be ready before the click, because the question is asked while the click is
    // being handled.
    FDialogs.ExpectQuestion(mrNo, S("Deze RL2 werd reeds eerder geannuleerd.  Wenst U hem nogmaals te annuleren ?"));
    Button(form, "BAnnulatieRL2")->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    // The number of documents before and after is equal, so answering no made nothing. The button
    // stays on and the user may try again.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL")), voor);
    EXPECT_FALSE(form->AnnulatieGemaakt());
    EXPECT_TRUE(Button(form, "BAnnulatieRL2")->isEnabled());
}

// One document is put through each status in turn. X, F, O and the unknown P may be deleted, V, B
// and Z may not. For O the time of the last change counts as well.
TEST_F(RlDetailsTest, DeletingDependsOnTheStatus)
{
    const int rl = DemoRL(2, "V");
    TRLDetailsForm* form = OpenDetails(rl);
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* Status;
        const char* Changed;
        bool Deletable;
    } cases[] = {{"X", "2026-09-20T09:00:00.000", true},  {"F", "2026-09-20T09:00:00.000", true},
                 {"P", "2026-09-20T09:00:00.000", true},  {"V", "2026-09-20T09:00:00.000", false},
                 {"B", "2026-09-20T09:00:00.000", false}, {"Z", "2026-09-20T09:00:00.000", false},
                 {"O", "2026-09-20T09:00:00.000", true}};
    for (const auto& c : cases) {
        Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = '%1', RL_VERANDERDOP = '%2' WHERE RL_ID = %3")
                 .arg(S(c.Status), S(c.Changed))
                 .arg(rl));
        Reopen(form);
        EXPECT_EQ(form->MagVerwijderen(), c.Deletable) << c.Status;
        // MagVerwijderen looks at the document alone, CanDelete also at the user's rights. In the
        // expected value & binds tighter than &&, so it reads as: deletable, and the delete right
        // is in the mask.
        EXPECT_EQ(form->CanDelete(), c.Deletable && form->RightsMask() & TQumoDBForm::RightDelete) << c.Status;
    }
    // A document being made just now stays.
    Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = 'O', RL_VERANDERDOP = '%1' WHERE RL_ID = %2")
             .arg(QDateTime::currentDateTime().toString(S("yyyy-MM-ddTHH:mm:ss.zzz")))
             .arg(rl));
    // The change time is now the real current time, so a document with status O counts as still
    // being made. The same status with an older time could be deleted in the loop above.
    Reopen(form);
    EXPECT_FALSE(form->MagVerwijderen());
    EXPECT_EQ(EditText(form, "EStatus"), S("O - In opmaak"));
    Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = 'P' WHERE RL_ID = %1").arg(rl));
    Reopen(form);
    EXPECT_EQ(EditText(form, "EStatus"), S("P - Onbekende status"));
}

// An RL 13 with status F was refused by the department. There is nothing to cancel, so that button
// is off, while the button for the errors is on.
TEST_F(RlDetailsTest, ARefusedDocumentShowsItsErrorsWithoutWaiting)
{
    TRLDetailsForm* form = OpenDetails(DemoRL(13, "F"));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Button(form, "BAnnulatieRL13")->isEnabled());
    QPushButton* fouten = Button(form, "BToonFouten");
    ASSERT_TRUE(fouten->isEnabled());
    fouten->click();
    ASSERT_NE(form->FoutenForm(), nullptr);
    EXPECT_TRUE(form->FoutenForm()->isVisible());
    EXPECT_EQ(form->FoutenForm()->Fouten()->rowCount(), 2);
    // Closing frees the window and the screen forgets it.
    form->FoutenForm()->close();
    // The window is destroyed through a deferred delete, which waits for the event loop. The test
    // doesn't run one here, so that event is delivered by hand before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->FoutenForm(), nullptr);
}

// There is one report, "Fiche RL", for all types, and the document's type decides the layout. It
// is printed for an RL 2 and an RL 5 to see the difference.
TEST_F(RlDetailsTest, TheFichePrintsTheDocumentInTheLayoutOfItsType)
{
    TRLDetailsForm* form = OpenDetails(DemoRL(2, "V"));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->DefaultReportDef(), nullptr);
    EXPECT_EQ(form->DefaultReportDef()->Name, S("Fiche RL"));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    pm->PushPrintOptions(true);
    const QString printed = FConfig.path() + S("/fiche.pdf");
    pm->Options().OutputFileName = printed;
    form->Print(S("Fiche RL"));
    pm->PopPrintOptions();
    ASSERT_TRUE(QFile::exists(printed));
    const QString text = Pdftext::Text(printed);
    EXPECT_TRUE(text.contains(S("RL 2 - Melding dienstonderbreking"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("23012"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Coppens"))) << text.toStdString();

    // An address change prints in its own layout with what it reports.
    Forget(form);
    form = OpenDetails(DemoRL(5, "B"));
    ASSERT_NE(form, nullptr);
    pm->PushPrintOptions(true);
    // The second print goes to the same file, so the first result is removed. Otherwise its text
    // could be read as that of the address change.
    QFile::remove(printed);
    pm->Options().OutputFileName = printed;
    form->Print(S("Fiche RL"));
    pm->PopPrintOptions();
    const QString adres = Pdftext::Text(printed);
    EXPECT_TRUE(adres.contains(S("RL 5 - Adreswijziging"))) << adres.toStdString();
    EXPECT_TRUE(adres.contains(S("Molenstraat"))) << adres.toStdString();
}

// The header is opened on a good document first, and then its type is changed in the database to
// 3, for which there is no page.
TEST_F(RlDetailsTest, AnUnknownTypeIsAnInternalError)
{
    const int rl = DemoRL(2, "V");
    TRLDetailsForm* form = OpenDetails(rl);
    ASSERT_NE(form, nullptr);
    Exec(S("UPDATE RLPERPERSONEEL SET RL_TYPE = 3 WHERE RL_ID = %1").arg(rl));
    // Closed outside the try block, so the error can only come from opening the dataset.
    form->CDSShowRL()->Close();
    try {
        form->CDSShowRL()->Open();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Interne fout : Onbekend RL type 3."));
    }
}

TEST_F(RlDetailsTest, EachTypeShowsItsPageWithWhatTheDocumentReports)
{
    // One row per type: the provider that must deliver the data, the page that must be in front,
    // and one field with its text. Type 6 shows that names needn't follow the number: it uses the
    // address provider DSPShowRLA and the page TSRL5.
    const struct
    {
        int Type;
        const char* Provider;
        const char* Page;
        const char* Edit;
        const char* Text;
    } cases[] = {
        {4, "DSPShowRL4", "TSRL4", "ERL4_ONTSLAGCODE", "03 Ontslag op eigen verzoek"},
        {6, "DSPShowRLA", "TSRL5", "ERLA_GEMEENTE", "Gent"},
        {7, "DSPShowRL7", "TSRL7", "ERL7_BURGSTAATOMSCHRIJVING", "Gehuwd"},
        {9, "DSPShowRL9", "TSRL9", "ERL9_NAAM", "De Wilde"},
        {10, "DSPShowRL10", "TSRL10", "ERL10_PLAGEUREN", "2"},
        {14, "DSPShowRL14", "TSRL14", "ERL14_IBAN", "BE68539007547034"},
        {17, "DSPShowRL17", "TSRL17", "ERL17_NUMMERPLAAT", "1-ABC-123"},
        {18, "DSPShowRL18", "TSRL18", "ERL18_REDENDESC", "Einde terbeschikkingstelling"},
    };
    // Null at the start; the first call of open passes it to Forget, which accepts that.
    TRLDetailsForm* form = nullptr;
    QStackedWidget* pages = nullptr;
    // The details of another document, opened from its row.
    const auto open = [&](int rl, int ps) {
        // The earlier form has to go first, because OpenDetails takes the first details form it
        // finds and could return the old one.
        Forget(form);
        form = OpenDetails(rl, ps);
        pages = form ? form->findChild<QStackedWidget*>(S("PCDetails")) : nullptr;
        return form && pages;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        ASSERT_TRUE(open(DemoRLVan(2, c.Type), 2));
        ASSERT_NE(form->CurrentRLDataset(), nullptr);
        EXPECT_EQ(form->CurrentRLDataset()->ProvName(), S(c.Provider));
        EXPECT_EQ(pages->currentWidget()->objectName(), S(c.Page));
        // The field is looked up inside the page in front. A field of that name on a hidden page
        // would not count.
        EXPECT_EQ(EditText(pages->currentWidget(), c.Edit), S(c.Text));
    }
    // An RL 9 shows the bank account of its RL 14 data.
    ASSERT_TRUE(open(DemoRLVan(2, 9), 2));
    EXPECT_EQ(EditText(form, "ERL9_IBAN"), S("BE71096123456769"));
    EXPECT_EQ(EditText(form, "ERL9_BIC"), S("GKCCBEBB"));
    // An RL 6 shares the address page, without the stop of an RL 5.
    ASSERT_TRUE(open(DemoRLVan(2, 6), 2));
    // The page is shared with the RL 5, and so is its button. It must be off here because stopping
    // an address change exists only for an RL 5.
    EXPECT_FALSE(Button(form, "BStopzettingRL5")->isEnabled());
    // An RL 16 has a page without fields.
    ASSERT_TRUE(open(DemoRLVan(4, 16), 4));
    EXPECT_EQ(pages->currentWidget()->objectName(), S("TSRL16"));
    // The page must be there and must be the current one, even though it has nothing to fill in.
    EXPECT_TRUE(pages->currentWidget()->findChildren<QLineEdit*>().isEmpty());
}

// An RL 7 can hold its dependants in two layouts, each with its own group box. Exactly one of the
// two is shown, depending on the document.
TEST_F(RlDetailsTest, AnRL7ShowsTheOldOrTheNewFormOfItsDependants)
{
    // Pieter Coppens's RL 7 counts in the old form, with status 6.
    TRLDetailsForm* form = OpenDetails(DemoRL(7, "O"));
    ASSERT_NE(form, nullptr);
    auto* oud = form->findChild<QWidget*>(S("GBTenLasteOud"));
    auto* nieuw = form->findChild<QWidget*>(S("GBTenLasteNieuw"));
    ASSERT_TRUE(oud && nieuw);
    // isHidden tells whether the box itself was hidden. isVisible would also depend on its parents
    // being on screen.
    EXPECT_FALSE(oud->isHidden());
    EXPECT_TRUE(nieuw->isHidden());
    EXPECT_EQ(EditText(oud, "ERL7_INVALIDEKINDEREN"), S("1"));
    EXPECT_EQ(EditText(form, "ERL7_BURGSTAAT"), S("6"));
    EXPECT_EQ(EditText(form, "ERL7_BURGSTAATOMSCHRIJVING"), QString());
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBRL7_ZELFINVALIDE"))->isChecked());
    // Bart De Wilde's in the new one.
    Forget(form);
    form = OpenDetails(DemoRLVan(2, 7), 2);
    ASSERT_NE(form, nullptr);
    // The boxes are looked up again, since the earlier pointers belonged to the form that Forget
    // deleted.
    oud = form->findChild<QWidget*>(S("GBTenLasteOud"));
    nieuw = form->findChild<QWidget*>(S("GBTenLasteNieuw"));
    EXPECT_TRUE(oud->isHidden());
    EXPECT_FALSE(nieuw->isHidden());
    EXPECT_EQ(EditText(nieuw, "ERL7_ANDERE"), S("1"));
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBRL7_PARTNERINVALIDE"))->isChecked());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBRL7_ZELFINVALIDE"))->isChecked());
    // Marital status 12 has no description either.
    Exec(S("UPDATE RLDETAIL SET RLD_CODE = '12' WHERE RLD_RL_FK = %1").arg(DemoRLVan(2, 7)));
    // The status was changed in the database while the form was open, so it has to be read again
    // before the field can be checked.
    Reopen(form);
    EXPECT_EQ(EditText(form, "ERL7_BURGSTAATOMSCHRIJVING"), QString());
}

// An RL 8 has several rows and shows them in a grid, not in single fields.
TEST_F(RlDetailsTest, AnRL8NamesTheSchoolOfEachCumulationRow)
{
    TRLDetailsForm* form = OpenDetails(DemoRLVan(2, 8), 2);
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<TQumoDBgrid*>(S("GRRL8"));
    ASSERT_NE(grid, nullptr);
    // Asks whether the grid would be seen if the form were shown, so the test doesn't depend on
    // the form being on screen.
    EXPECT_TRUE(grid->isVisibleTo(form));
    TDataSet& rows = *form->CurrentRLDataset();
    EXPECT_EQ(rows.FieldByName(S("RL8_SCHOOL"))->DisplayLabel(), S("Naam school"));
    // The two rows show both ways of naming a school: one with code and name, the other with the
    // name alone.
    EXPECT_EQ(Datasetkolom::Waarden(rows, "RL8_SCHOOL"), (QStringList{S("BAZ De Zonnebloem"), S("Atheneum Noord")}));
    EXPECT_TRUE(grid->VisibleColumns().contains(S("RL8_SCHOOL")));
}

// The demo RL 1 isn't tied to an assignment with a replacement, so the test makes that link before
// opening the form, which reads the data as it opens.
TEST_F(RlDetailsTest, AnRL1ShowsItsLinesAndTheReplacedStaffMember)
{
    const int rl = DemoRLVan(2, 1);
    const int opdracht = Value(S("SELECT MIN(OP_ID) FROM OPDRACHT WHERE OP_PERSONEEL_FK = 2")).toInt();
    // Without an assignment MIN gives NULL and so 0. The test stops here, because the updates
    // below would then change nothing.
    ASSERT_GT(opdracht, 0);
    Exec(S("UPDATE RLDETAIL SET RLD_OPDRACHT_FK = %1 WHERE RLD_RL_FK = %2").arg(opdracht).arg(rl));
    Exec(S("UPDATE OPDRACHT SET OP_VERVANGTPERSONEEL_FK = 4, OP_GEENKANDIDAATTAAL = '+' WHERE OP_ID = %1").arg(opdracht));
    TRLDetailsForm* form = OpenDetails(rl, 2);
    ASSERT_NE(form, nullptr);
    auto* tabs = form->findChild<QTabWidget*>(S("PCRL1"));
    ASSERT_NE(tabs, nullptr);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    EXPECT_EQ(titles, (QStringList{S("Overzicht RL1"), S("Opdracht"), S("Zerozu"), S("Vervanging/DO")}));
    EXPECT_EQ(form->CurrentRLDataset()->RecordCount(), 1);
    // Yes or no is stored as text, with "+" for yes. The language box was set that way above; the
    // one for the head office was not and must stay empty.
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBRL1_GEENKANDIDAATTAAL"))->isChecked());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBRL1_GEENKANDIDAATHOOFDAMBT"))->isChecked());
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBRL1_DOORLOPEND"))->isChecked());
    const QString code = Value(S("SELECT PS_CODE FROM PERSONEEL WHERE PS_ID = 4")).toString();
    // Code and name are joined with a blank, without the register number. That number does decide
    // whether the person is named at all, as the last step shows.
    EXPECT_EQ(EditText(form, "ERL1_VERVANGTPERSONEELOMSCHRIJVING"), code + S(" Pieter Coppens"));
    // Without his register number the replaced member is not named.
    Exec(S("UPDATE PERSONEEL SET PS_STAMBOEKNUMMER = NULL WHERE PS_ID = 4"));
    Reopen(form);
    EXPECT_EQ(EditText(form, "ERL1_VERVANGTPERSONEELOMSCHRIJVING"), QString());
}

// Builds an interruption with known values, because each field on the page has to be traced back
// to one column.
TEST_F(RlDetailsTest, AnRL2ShowsTheInterruptionItReports)
{
    const int rl = DemoRL(2, "V");
    Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, DO_EINDDATUM, "
           "DO_BEVALLINGVERMOEDELIJK, DO_BEVALLINGPRESTATIE, DO_AANTALKINDEREN, DO_OPDRACHTGEVER) "
           "VALUES (9901, 4, 1, '2026-10-05', '2027-01-31', '2026-12-20', '+', 2, 'Stad Gent')"));
    // The detail row comes second, as it refers to interruption 9901 made just above. It carries
    // code and description itself; the dates of birth, children and employer come from the
    // interruption.
    Exec(S("INSERT INTO RLDETAIL (RLD_ID, RLD_RL_FK, RLD_VOLGNUMMER, RLD_DIENSTONDERBREKING_FK, RLD_BEGINDATUM, "
           "RLD_EINDDATUM, RLD_CODE, RLD_OMSCHRIJVING) VALUES (9901, %1, 1, 9901, '2026-10-05', '2027-01-31', '020', "
           "'Moederschapsrust')")
             .arg(rl));
    TRLDetailsForm* form = OpenDetails(rl);
    ASSERT_NE(form, nullptr);
    // Code "020" and its description are shown as one text, with the leading zero kept.
    EXPECT_EQ(EditText(form, "ERL2_CODE"), S("020 Moederschapsrust"));
    EXPECT_EQ(EditText(form, "ERL2_EINDDATUM"), S("31/01/2027"));
    // Stored as 2026-12-20 and shown as day/month/year.
    EXPECT_EQ(EditText(form, "ERL2_BEVALLINGVERMOEDELIJK"), S("20/12/2026"));
    EXPECT_EQ(EditText(form, "ERL2_AANTALKINDEREN"), S("2"));
    EXPECT_EQ(EditText(form, "ERL2_OPDRACHTGEVER"), S("Stad Gent"));
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBRL2_BEVALLINGPRESTATIE"))->isChecked());
    EXPECT_TRUE(Button(form, "BAnnulatieRL2")->isEnabled());
}

// The stop of an RL 5 and the cancellations of RL 10, 11 and 13: their
// event code and further item, one per opening.
TEST_F(RlDetailsTest, EachShippedTypeMakesItsCancellingMessage)
{
    // Each row names the person, the type, the button, the event code of the new message and,
    // where there is one, the detail value it must carry. %1 stands for the id of the original
    // document.
    const struct
    {
        int PS;
        int Type;
        const char* Button;
        int Event;
        const char* Detail; // what the new document reports
    } cases[] = {{4, 5, "BStopzettingRL5", 21008, ""},
                 {2, 10, "BAnnulatieRL10", 21015, "RLD_AANTAL=0"},
                 {2, 11, "BAnnulatieRL11", 21017, "RLD_EINDDATUM=2027-08-31"},
                 {2, 13, "BAnnulatieRL13", 21021, "RLD_GEANNULEERDRL_FK=%1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        // The RL 5 is Pieter Coppens's confirmed one at institution 1; the others are Bart De
        // Wilde's, found by type alone.
        const int rl = c.Type == 5 ? DemoRL(5, "B") : DemoRLVan(c.PS, c.Type);
        TRLDetailsForm* form = OpenDetails(rl, c.PS);
        ASSERT_NE(form, nullptr);
        QPushButton* button = Button(form, c.Button);
        ASSERT_TRUE(button->isEnabled());
        // The highest id so far: whatever the click adds has a higher one, so the new document can
        // be found without knowing its id.
        const int voor = Value(S("SELECT MAX(RL_ID) FROM RLPERPERSONEEL")).toInt();
        button->click();
        // The message speaks of a cancellation for the RL 5 as well, though its event is a stop.
        EXPECT_EQ(FDialogs.Last().Text, S("Met succes annulatie RL %1 aangemaakt.").arg(c.Type));
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(Rows(S("SELECT RL_TYPE, RL_GEBEURTENISCODE, RL_STATUSVERZENDING, RL_PERSONEEL_FK FROM RLPERPERSONEEL "
                         "WHERE RL_ID > %1")
                           .arg(voor)),
                  QStringList{S("%1|%2|X|%3").arg(c.Type).arg(c.Event).arg(c.PS)});
        // Only the RL 13 text has a %1 to fill in. QString leaves a text without a place marker as
        // it is, so "RLD_AANTAL=0" stays the same.
        const QString detail = S(c.Detail).arg(rl);
        if (!detail.isEmpty()) {
            // The text is split at the equals sign: "RLD_AANTAL=0" gives the column to read,
            // RLD_AANTAL, and the value to expect, "0".
            const QString column = detail.section(QLatin1Char('='), 0, 0);
            EXPECT_EQ(Rows(S("SELECT %1 FROM RLDETAIL WHERE RLD_RL_FK > %2").arg(column).arg(voor)),
                      QStringList{detail.section(QLatin1Char('='), 1)});
        }
        // Closes details and list, so the next round finds its own form and a button that hasn't
        // been used.
        Forget(form);
    }
}

// Whatever a client sends, the server deletes or changes only a document
// that was not shipped, and only for a user with the right.
TEST_F(RlDetailsTest, TheServerRefusesToDeleteAShippedDocument)
{
    // Deletes a document straight through the connection, without the form and its disabled
    // buttons, so any refusal comes from the server. An empty text means it was deleted; otherwise
    // it is the error message, or "leeg" if there was no such document.
    const auto remove = [&](const std::shared_ptr<TCustomQumoConnection>& connection, int rl) {
        TQumoClientDataSet doc{S("DSPShowRL")};
        doc.SetConnection(connection);
        doc.ParamByName(S("RL_ID"))->SetAsInteger(rl);
        doc.Open();
        if (doc.IsEmpty())
            return S("leeg");
        try {
            // Delete only takes the row out of the local copy. ApplyUpdates sends it to the
            // server, and that is where a refusal arises.
            doc.Delete();
            doc.ApplyUpdates(0);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    const int rl = DemoRL(2, "V");
    const auto connection = FServer.Connection();
    // V, B and Z are refused for their status. The O is refused for its change time: 2999 makes it
    // a document still in the making.
    const struct
    {
        const char* Status;
        const char* Changed;
        bool Deleted;
    } cases[] = {{"V", "2026-09-20T09:00:00.000", false}, {"B", "2026-09-20T09:00:00.000", false},
                 {"Z", "2026-09-20T09:00:00.000", false}, {"O", "2999-01-01T09:00:00.000", false}};
    for (const auto& c : cases) {
        Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = '%1', RL_VERANDERDOP = '%2' WHERE RL_ID = %3")
                 .arg(S(c.Status), S(c.Changed))
                 .arg(rl));
        EXPECT_FALSE(remove(connection, rl).isEmpty()) << c.Status;
        // The row is counted again in the database, because a message alone doesn't prove that the
        // document is still there.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(rl)).toInt(), 1) << c.Status;
    }
    // A reader may not delete what may go.
    FServer.CreateUser(S("lezer"), {{S("TRLPerPersoneelForm"), TQumoDBForm::RightRead}});
    // With status X the document itself may be deleted, so the refusal that follows can only come
    // from the missing right.
    Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = 'X' WHERE RL_ID = %1").arg(rl));
    // Logs in as the reader: the right is judged by the user of the connection, and the connection
    // used so far belongs to another user.
    EXPECT_FALSE(remove(FServer.Login(S("lezer")), rl).isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(rl)).toInt(), 1);
    // A stale "O" and an "F" go, with their rows.
    Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = 'O', RL_VERANDERDOP = '2026-09-20T09:00:00.000' "
           "WHERE RL_ID = %1")
             .arg(rl));
    EXPECT_EQ(remove(connection, rl), QString());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(rl)).toInt(), 0);
    // The detail rows are gone too, so deleting a document leaves nothing behind that refers to
    // it.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLDETAIL WHERE RLD_RL_FK = %1").arg(rl)).toInt(), 0);
    // A second document is needed, as the first no longer exists by now.
    const int fout = DemoRL(13, "F");
    EXPECT_EQ(remove(connection, fout), QString());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(fout)).toInt(), 0);
}

} // namespace
