// The screens around the registers of the registration register on the demo
// school, opened from their menu entries and driven through their widgets:
// the register per capacity (free places, staying pupils, the rebuild and
// its countdown, the prints), the register overview and card, the priority
// periods and their end, the pupils in the registers and the register
// update.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "pupils/Inschrijvingsregisterjobs.h"
#include "register/Dlgwijzigzittenden.h"
#include "register/Frmirinschrijvingsregister.h"
#include "register/Frmirleerlingfiche.h"
#include "register/Frmirregisters.h"
#include "register/Irtypes.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Fixture on the demo school: a test opens a screen with Open, works its actions and widgets, and
// compares what the screen shows with what Rows and Value read from the database. Tests that need
// other data change the tables with Exec before the screen opens, or refresh the dataset
// afterwards, because an open screen goes on showing what it has already read.
class IRRegisterschermenTest : public TModuleTest
{
protected:
    IRRegisterschermenTest() : TModuleTest("IRRegisterschermenTest") {}

    void PrepareServer() override { Inschrijvingsregisterjobs::RegisterInschrijvingsregisterJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupiladmin");
        LoadModule("pupilgov");
        // A fixed work date keeps the screens' choice of year and period independent of the day
        // the tests run. It is set after the base SetUp; a test that needs another day overwrites
        // it before calling Open.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 30), QTime(8, 0));
    }

    // The screen of a menu entry under its lists, with the register overview
    // on the register of institution `is` in school year `sj`.
    template <class T>
    T* Open(const char* menu, int is = 1, int sj = 2)
    {
        // The screen is looked up by its menu path under "Leerlingen", so a renamed or moved menu
        // entry fails here. With two entries on the same path the last one wins, since the loop
        // does not stop at a match. Failures use EXPECT and return nullptr because gtest's ASSERT
        // macros need a void function; callers therefore check the result with ASSERT_NE.
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(menu) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << menu;
        if (!def)
            return nullptr;
        // The form is made without a parent, so the test that opened it deletes it.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr) << menu;
        if (!form)
            return nullptr;
        auto* registers = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        // Two kinds of list can stand above a screen. Under the register overview the institution
        // is located first, in the overview's own master, and then the year, because the overview
        // lists the registers of the current institution. Under another list the institution alone
        // is located and `sj` plays no part. A screen without a list is opened as it is.
        if (registers && registers->ClassName() == S("TIRBrowseRegistersForm")) {
            auto* instellingen = dynamic_cast<TQumoDBForm*>(registers->GetMasterBrowserForm());
            EXPECT_NE(instellingen, nullptr);
            if (instellingen) {
                EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), is));
            }
            EXPECT_TRUE(registers->MainDataSet()->Locate(S("SJ_ID"), sj));
        } else if (registers) {
            EXPECT_TRUE(registers->MainDataSet()->Locate(S("IS_ID"), is));
        }
        form->show();
        return form;
    }

    static QStringList Boom(const QTreeWidget& tree)
    {
        // Flattens the tree depth first, a line per node with two spaces of indent per level. The
        // text comes from the data under UserRole + 1 of column 0, where the screen keeps the
        // whole row joined with semicolons, so one comparison covers names, numbers and nesting.
        QStringList lines;
        // A std::function, because the lambda calls itself through the captured variable, which
        // `auto` would not allow.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* node, int depth) {
            lines << QString(depth * 2, QLatin1Char(' ')) + node->data(0, Qt::UserRole + 1).toString();
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return lines;
    }

    // The staying-pupil dialog answered as the user would.
    static void ZittendenDialoog(int aantal, bool verhoging, bool indicator, const QDateTime& moment)
    {
        // The answer has to be registered before the action is triggered, since a modal dialog
        // holds up the test until it closes. The lambda runs after this function has returned and
        // so captures its values by copy. `verhoging` chooses between raising and lowering by
        // `aantal`, and `indicator` says whether the pupils count as indicator pupils.
        Modaldialogs::OnModal<TWijzigZittendenDialog>([=](TWijzigZittendenDialog& d) {
            d.SetAantal(aantal);
            d.SetVerhoging(verhoging);
            d.SetIsIndicator(indicator);
            d.setTijdstip(moment);
            d.findChild<QPushButton*>(S("BWijzigen"))->click();
        });
    }

    QString Capaciteit(int id)
    {
        // Gives "staying|staying indicator", where the first number includes the second: "4|1" is
        // four staying pupils, one of them an indicator pupil. The -9 keeps a NULL apart from a
        // real 0, and a capacity that does not exist gives an empty string.
        return Rows(S("SELECT IRC_AANTALZITTEND, COALESCE(IRC_AANTALZITTENDINDICATOR, -9) FROM IRCAPACITEIT "
                      "WHERE IRC_ID = %1")
                        .arg(id))
            .value(0);
    }

    int Veranderingen()
    {
        // Counts the change rows of all capacities. Tests compare the count before and after an
        // action, so rows already in the demo data do not matter.
        return Value(S("SELECT COUNT(*) FROM IRCAPACITEITSVERANDERING")).toInt();
    }
};

constexpr auto cRegisters = "Inschrijvingsregister|Registers";

TEST_F(IRRegisterschermenTest, TheRegisterPerCapacityShowsTheFreePlacesOfTheTree)
{
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Inschrijvingsregister Register per capaciteit"));
    EXPECT_EQ(form->ISID(), 1);
    EXPECT_EQ(form->SJID(), 2);
    EXPECT_EQ(form->LSchooljaar()->text(), S("Schooljaar 2026-2027"));
    // The whole school only groups; the sixth year splits its 26 places:
    // 6 - 1 - 1 indicator places free, 20 - 4 of the others.
    EXPECT_EQ(Boom(*form->TVCapaciteiten()).join(S("\n")).toStdString(),
              "Instelling (BAZ) De Zonnebloem;;;;\n  Vestigingsplaats (30) Schoolstraat;26;;4 vrij;16 vrij");
    // Column 3 holds the same value as the fourth semicolon field of the joined text: the free
    // indicator places. The fifth field holds the free places for the other pupils, and the third
    // is used when a capacity has no indicator places.
    EXPECT_EQ(form->TVCapaciteiten()->headerItem()->text(3), S("# ind vrij"));
    // This date lies between the two moments used by the test of the change rows: 5 January, which
    // leaves no row, and 5 March, which does.
    EXPECT_EQ(form->EersteInschrijving(), QDate(2026, 1, 12));
    delete form;
}

// Places, staying and registered pupils of the sixth year and the texts
// the tree shows for them.
TEST_F(IRRegisterschermenTest, TheFreeTextsSayFreeFullOrOver)
{
    struct TGeval
    {
        // Both `Zittend` and `Ingeschreven` are totals that include their indicator counterparts,
        // so the other pupils are found by subtracting.
        int Aantal, Indicator, Zittend, ZittendInd, Ingeschreven, IngeschrevenInd;
        const char* Tekst;
    };
    // Without indicator places there is one figure: 25 - 21 - 5 = -1 gives "1 teveel", and exactly
    // 0 gives "volzet". With them there are two. In the last case the indicator side is 10 - 4 - 8
    // = -2, "2 teveel", and the other side is (30 - 10) - (10 - 4) - (12 - 8) = 10, "10 vrij". A
    // shortage on one side is not made up from the other.
    const TGeval gevallen[] = {
        {25, 0, 20, 0, 5, 0, "25;volzet;;"},
        {25, 0, 21, 0, 5, 0, "25;1 teveel;;"},
        {30, 0, 10, 0, 5, 0, "30;15 vrij;;"},
        {30, 10, 10, 4, 5, 6, "30;;volzet;15 vrij"},
        {30, 10, 10, 4, 12, 8, "30;;2 teveel;10 vrij"},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Tekst);
        // The numbers are written straight into the table before the screen opens, and a new form
        // is made for every case, so the tree is built from these values and not from those of the
        // case before.
        Exec(S("UPDATE IRCAPACITEIT SET IRC_AANTAL = %1, IRC_AANTALINDICATOR = %2, IRC_AANTALZITTEND = %3, "
               "IRC_AANTALZITTENDINDICATOR = %4, IRC_AANTALINGESCHREVEN = %5, IRC_AANTALINGESCHREVENIND = %6 "
               "WHERE IRC_ID = 2")
                 .arg(g.Aantal)
                 .arg(g.Indicator)
                 .arg(g.Zittend)
                 .arg(g.ZittendInd)
                 .arg(g.Ingeschreven)
                 .arg(g.IngeschrevenInd));
        auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
        ASSERT_NE(form, nullptr);
        QTreeWidgetItem* node = form->NodeVan(2);
        ASSERT_NE(node, nullptr);
        // Taking the sections from the first semicolon on drops the name of the node and leaves
        // the four fields that the case describes.
        EXPECT_EQ(node->data(0, Qt::UserRole + 1).toString().section(QLatin1Char(';'), 1), S(g.Tekst));
        delete form;
    }
}

TEST_F(IRRegisterschermenTest, OpeningARegisterShowsItsPathAndItsRowsInTheServersOrder)
{
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(2);
    // Fetching needs a selected capacity. It switches to the second page, fills the path label
    // from the root down to the capacity and loads the register rows.
    Trigger(form, "AOphalen");
    EXPECT_EQ(form->PCPages()->currentIndex(), 1);
    EXPECT_EQ(form->LPad()->text(),
              S("Instelling (BAZ) De Zonnebloem\n      Vestigingsplaats (30) Schoolstraat  4 zittenden, 1 indicator en 3 "
                "niet indicator"));
    // The rows are collected in dataset order without sorting, since the order itself is under
    // test. The checks compare the start of a row, so the wording of the priority group after the
    // name is left open.
    QStringList rijen;
    TQumoClientDataSet* reg = form->CDSRegister();
    for (reg->First(); !reg->Eof(); reg->Next())
        rijen << reg->FieldByName(S("IRN_VOLGNUMMER"))->AsString() + S(" ") + reg->FieldByName(S("LL_VOORNAAM"))->AsString()
                     + S(" ") + reg->FieldByName(S("IRI_VoorrangsGroepText"))->AsString();
    ASSERT_EQ(rijen.size(), 2);
    EXPECT_TRUE(rijen.at(0).startsWith(S("1 Lotte"))) << rijen.join(S(",")).toStdString();
    EXPECT_TRUE(rijen.at(1).startsWith(S("2 Wout"))) << rijen.join(S(",")).toStdString();
    // The pupil card of a row gets the institution and year.
    reg->First();
    // The link works from the current row. The loop above ran to the end of the register, so First
    // goes back to Lotte's row, and the card is expected on registration 1.
    auto* fiche = dynamic_cast<TIRLeerlingFicheForm*>(form->OpenFormLink(S("Leerling fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ISID(), 1);
    EXPECT_EQ(fiche->SJID(), 2);
    EXPECT_EQ(fiche->CDSFiche()->FieldByName(S("IRI_ID"))->AsInteger(), 1);
    delete form;
}

TEST_F(IRRegisterschermenTest, LoweringStayingPupilsBeyondWhatACapacityHoldsChangesNothing)
{
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(2);
    const int voor = Veranderingen();
    // Four pupils stay in total, so the total alone would allow taking off 4. They are asked as
    // indicator pupils, though, and there is 1 of those, which makes the request impossible. The
    // screen has to judge the indicator number separately and refuse without touching either
    // number or adding a change row.
    ZittendenDialoog(4, false, true, QDateTime(QDate(2026, 3, 5), QTime(10, 0))); // 1 indicator pupil staying
    Trigger(form, "AWijzigZittenden");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Er zijn niet zoveel zittenden ingegeven in de capaciteit of een bovenliggende capaciteit."));
    EXPECT_EQ(Capaciteit(2), S("4|1"));
    EXPECT_EQ(Veranderingen(), voor);
    delete form;
}

TEST_F(IRRegisterschermenTest, AChangeBeforeTheFirstPeriodMakesNoChangeRowAndOneAfterItDoes)
{
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    const int voor = Veranderingen();
    form->SelecteerCapaciteit(2);
    // Raising by 2 without indicator moves the total from 4 to 6 and leaves the indicator number
    // at 1.
    ZittendenDialoog(2, true, false, QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
    Trigger(form, "AWijzigZittenden");
    EXPECT_EQ(Capaciteit(2), S("6|1"));
    EXPECT_EQ(Veranderingen(), voor);
    // After the first period: the numbers before it are remembered.
    form->SelecteerCapaciteit(2);
    // An indicator pupil counts in both numbers, so raising by 1 takes the total from 6 to 7 and
    // the indicator number from 1 to 2.
    ZittendenDialoog(1, true, true, QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    Trigger(form, "AWijzigZittenden");
    EXPECT_EQ(Capaciteit(2), S("7|2"));
    // The row holds places, indicator places, staying and staying indicator as they were just
    // before this change: 26, 6, 6 and 1. The 6 staying pupils already include the earlier January
    // change, which left no row of its own. The condition on IRV_ID keeps the row with id 1 out of
    // the result.
    EXPECT_EQ(Rows(S("SELECT IRV_DATUM, IRV_VORIGE, IRV_VORIGEINDICATOR, IRV_VORIGEZITTEND, IRV_VORIGEZITTENDINDICATOR "
                     "FROM IRCAPACITEITSVERANDERING WHERE IRV_ID > 1")),
              (QStringList{S("2026-03-05T10:00:00.000|26|6|6|1")}));
    // The tree shows the new numbers.
    EXPECT_EQ(form->NodeVan(2)->data(0, Qt::UserRole + 1).toString(),
              S("Vestigingsplaats (30) Schoolstraat;26;;3 vrij;14 vrij"));
    delete form;
}

// The school above the sixth year keeps a register too, and the server's
// contingent rule refuses its staying pupils: the sixth year, which took
// the change, is left as it was with it.
TEST_F(IRRegisterschermenTest, ARefusalOnTheSecondCapacityUpLeavesAllUnchanged)
{
    // Capacity 1 is given 10 places, 5 of them for indicator pupils, and 4 staying pupils without
    // indicator. Raising by 2 would bring it to 6 against the 5 places for others, while capacity
    // 2 itself has ample room. The refusal thus comes from the upper capacity and not from the
    // selected one.
    Exec(S("UPDATE IRCAPACITEIT SET IRC_FLAGS = 1, IRC_AANTAL = 10, IRC_AANTALINDICATOR = 5, IRC_AANTALZITTEND = 4, "
           "IRC_AANTALZITTENDINDICATOR = 0, IRC_AANTALINGESCHREVEN = 0, IRC_AANTALINGESCHREVENIND = 0 WHERE IRC_ID = 1"));
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(2);
    const int voor = Veranderingen();
    ZittendenDialoog(2, true, false, QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    Trigger(form, "AWijzigZittenden");
    // The refusal comes from the server, and the test asks for some message without fixing its
    // wording.
    EXPECT_FALSE(FDialogs.Records().isEmpty());
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
    // Had the change to the lower capacity been kept, this would read "6|1". Both capacities and
    // the change rows have to stay as they were, so the change must succeed or fail as a whole.
    EXPECT_EQ(Capaciteit(2), S("4|1"));
    EXPECT_EQ(Capaciteit(1), S("4|0"));
    EXPECT_EQ(Veranderingen(), voor);
    // The reopened tree shows what the server holds.
    EXPECT_EQ(form->NodeVan(2)->text(3), S("4 vrij"));
    delete form;
}

TEST_F(IRRegisterschermenTest, RebuildingTheRegistersRestsTheButtonForFifteenTicks)
{
    // A wrong sequence number is planted so that the rebuild has something to repair; the 1 read
    // back below shows that the job really ran and that the button did not merely start its
    // countdown.
    Exec(S("UPDATE IRINSCHRIJVINGSNUMMER SET IRN_VOLGNUMMER = 9 WHERE IRN_ID = 1"));
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    QAction* hermaak = form->AHermaak();
    EXPECT_EQ(hermaak->text(), S("(her)maak registers"));
    Trigger(form, "AHermaakRegisters");
    EXPECT_EQ(Value(S("SELECT IRN_VOLGNUMMER FROM IRINSCHRIJVINGSNUMMER WHERE IRN_ID = 1")).toInt(), 1);
    EXPECT_TRUE(form->HermaakTimer()->isActive());
    EXPECT_EQ(form->HermaakTimer()->interval(), 1000);
    EXPECT_FALSE(hermaak->isEnabled());
    EXPECT_EQ(hermaak->text(), S("(her)maak registers 15"));
    // The ticks are called directly, so the test need not wait fifteen real seconds. The button
    // starts at 15; fourteen ticks count it down from 14 to 1 while it stays disabled, and the
    // fifteenth, after the loop, removes the number, enables the button and stops the timer.
    for (int tik = 14; tik >= 1; --tik) {
        form->HermaakTick();
        EXPECT_EQ(hermaak->text(), S("(her)maak registers %1").arg(tik));
        EXPECT_FALSE(hermaak->isEnabled());
    }
    form->HermaakTick();
    EXPECT_EQ(hermaak->text(), S("(her)maak registers"));
    EXPECT_TRUE(hermaak->isEnabled());
    EXPECT_FALSE(form->HermaakTimer()->isActive());

    // A failing rebuild shows the server's error and rests the button too.
    Exec(S("DELETE FROM IROPTIES"));
    FServer.Session()->Exec(S("UPDATE IRCAPACITEIT SET IRC_INSTELLING_FK = 1 WHERE IRC_ID = 2"));
    // Puts a failing handler in the place of the rebuild job, 359. The countdown above has already
    // run out, so the button is enabled again for this second run. The error must reach the user
    // as a message, and the countdown must start at 15 just as after a successful rebuild.
    FServer.Server().RegisterJobHandler(359, TServerJobHandler{
                                                 {},
                                                 [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
                                                     Qumoutils::RaiseServerError(S("De registers zijn in gebruik"));
                                                 },
                                                 {},
                                                 S("*")});
    Trigger(form, "AHermaakRegisters");
    EXPECT_EQ(FDialogs.Last().Text, S("De registers zijn in gebruik"));
    EXPECT_EQ(hermaak->text(), S("(her)maak registers 15"));
    EXPECT_FALSE(hermaak->isEnabled());
    delete form;
}

TEST_F(IRRegisterschermenTest, TheRegisterSheetsPrintTheRegisterOfTheCapacity)
{
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(2);
    Trigger(form, "AOphalen");
    for (const char* rapport : {"Registerblad", "Registerblad alternatief"}) {
        SCOPED_TRACE(rapport);
        const QString pdf = FConfig.path() + S("/register.pdf");
        // Both sheets are written to the same path. Removing the file first prevents the second
        // sheet from passing on the text of the first when its export writes nothing.
        QFile::remove(pdf);
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString text = Pdftext::Text(pdf);
        EXPECT_TRUE(text.contains(S("Vestigingsplaats (30) Schoolstraat"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("Lotte"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("Wout"))) << text.toStdString();
    }
    // The file now holds the sheet printed last, "Registerblad alternatief", so this title belongs
    // to that one.
    EXPECT_TRUE(Pdftext::Text(FConfig.path() + S("/register.pdf")).contains(S("Inschrijvingsregister per capaciteit")));
    delete form;
}

// Without a chosen capacity only the register sheets print.
TEST_F(IRRegisterschermenTest, AnotherReportNeedsAChosenCapacity)
{
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    form->TVCapaciteiten()->setCurrentItem(nullptr);
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    // A report that is not one of the register sheets is added by name, to reach the check on a
    // chosen capacity. That check has to come before any output, which is why the PDF must not
    // exist afterwards.
    form->AddReportDef(S("Capaciteitenlijst"), S("capaciteiten.arf"));
    const QString pdf = FConfig.path() + S("/ander.pdf");
    QString fout;
    // The message is caught and kept so that its text can be compared. When nothing is thrown,
    // `fout` stays empty and the comparison below fails.
    try {
        form->ReportExport(S("Capaciteitenlijst"), S("PDF"), pdf, false);
    } catch (const Exception& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Er is geen capaciteit geselecteerd"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    form->ReportExport(S("Registerblad"), S("PDF"), pdf, false);
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Registerblad inschrijvingsregister")));
    delete form;
}

// --- the register overview and card

TEST_F(IRRegisterschermenTest, TheOverviewListsTheRegistersReadOnlyAndPrintsTheCapacities)
{
    auto* form = Open<TIRInschrijvingsregisterForm>(cRegisters);
    ASSERT_NE(form, nullptr);
    // The lists are chained: the institutions are the master of the register overview, and the
    // overview is the master of this screen. Moving the institution further down therefore changes
    // the overview's register and, through it, the institution, year and tree shown here without
    // reopening anything.
    auto* overzicht = dynamic_cast<TIRBrowseRegistersForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->CDSRegisters()->RecordCount(), 1);
    EXPECT_EQ(overzicht->CDSRegisters()->FieldByName(S("IRO_SCHOOLJAAR"))->DisplayLabel(), S("Schooljaar"));
    EXPECT_EQ(overzicht->CDSRegisters()->FieldByName(S("IRO_Manueel"))->DisplayLabel(), S("Later en in groep"));
    EXPECT_FALSE(Enabled(overzicht, "ANieuw"));
    EXPECT_FALSE(Enabled(overzicht, "AWijzigen"));
    EXPECT_FALSE(Enabled(overzicht, "AVerwijderen"));
    const QString pdf = FConfig.path() + S("/capaciteiten.pdf");
    overzicht->ReportExport(S("Capaciteiten"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Capaciteiten inschrijvingsregister"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Vestigingsplaats (30) Schoolstraat"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Instelling (BAZ) De Zonnebloem"))) << text.toStdString();
    // Sint-Michiels kept its register in 2025-2026: the register screen
    // follows the overview to it.
    auto* instellingen = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    EXPECT_EQ(form->ISID(), 2);
    EXPECT_EQ(form->SJID(), 1);
    EXPECT_EQ(form->LSchooljaar()->text(), S("Schooljaar 2025-2026"));
    EXPECT_EQ(Boom(*form->TVCapaciteiten()).join(S("\n")).toStdString(), "Instelling (SMZ) Sint-Michiels;30;25 vrij;;");
    delete form;
}

// Work year id 41 is 2030; the year with the next code has id 7.
TEST_F(IRRegisterschermenTest, ANewRegisterIsForTheSchoolYearWithTheNextCode)
{
    // The ids are out of step with the codes on purpose. The work date of 1 October 2030 falls in
    // year 41, code 2030. Choosing by the next or highest id would give 42, which is 2032;
    // choosing by the next code gives 7, which is 2031.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (41, '2030', 'Schooljaar 2030-2031', '2030-2031', '2030-09-01', '2031-06-30', "
           "'2031-08-31'), (42, '2032', 'Schooljaar 2032-2033', '2032-2033', '2032-09-01', '2033-06-30', '2033-08-31'), "
           "(7, '2031', 'Schooljaar 2031-2032', '2031-2032', '2031-09-01', '2032-06-30', '2032-08-31')"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2030, 10, 1), QTime(9, 0));
    auto* form = Open<TIRRegisterFicheForm>("Inschrijvingsregister|Voorbereidend werk|Registerfiche", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSRegisters()->RecordCount(), 1); // 2025-2026
    // The school year can be chosen while a register is being added and is locked again once it is
    // saved, so an existing register cannot be moved to another year from this card.
    EXPECT_FALSE(form->LESchooljaar()->isEnabled());
    Trigger(form, "ANieuw");
    EXPECT_TRUE(form->LESchooljaar()->isEnabled());
    EXPECT_EQ(form->CDSRegisters()->FieldByName(S("IRO_SCHOOLJAAR_FK"))->AsInteger(), 7);
    EXPECT_EQ(form->CDSRegisters()->FieldByName(S("IRO_FLAGS"))->AsInteger(), 0);
    // Ticking the box turns the flags from 0 into 2, as the saved row "2|7|2" shows. The row
    // "2|1|2" is the register the institution already had.
    form->findChild<QCheckBox*>(S("CBManueel"))->click();
    Trigger(form, "ABewaren");
    EXPECT_FALSE(form->LESchooljaar()->isEnabled());
    EXPECT_EQ(Rows(S("SELECT IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS FROM IROPTIES WHERE IRO_INSTELLING_FK = 2 "
                     "ORDER BY IRO_ID")),
              (QStringList{S("2|1|2"), S("2|7|2")}));
    // After the commit the card reads what the server makes of the flags.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->CDSRegisters()->FieldByName(S("IRO_Manueel"))->AsBoolean());
    delete form;
}

// --- priority periods

TEST_F(IRRegisterschermenTest, ThePriorityPeriodsAreThoseOfTheWholeInstitution)
{
    auto* form = Open<TIRVoorrangsperiodesForm>("Inschrijvingsregister|Voorbereidend werk|Voorrangsperiodes");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSPeriodes();
    // The period of the sixth year only is the capacity screen's.
    EXPECT_EQ(ds->RecordCount(), 4);
    auto* type = form->findChild<QComboBox*>(S("CBTypeVoorrang"));
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->count(), 7);
    // Typing in the list finds a period by its type's text.
    auto* lijst = form->findChild<TQumoDBgrid*>(S("GRPeriodes"));
    ASSERT_NE(lijst, nullptr);
    const QString eerste = ds->FieldByName(S("IRP_TypeOmschrijving"))->AsString();
    // The search starts from the last row, so that it has to move to find the text. The texts are
    // compared and not the rows, because another period may be of the same type.
    ds->Last();
    ASSERT_TRUE(lijst->IncrementalSearch(eerste.left(12)));
    EXPECT_EQ(ds->FieldByName(S("IRP_TypeOmschrijving"))->AsString().left(12), eerste.left(12));
    Trigger(form, "ANieuw");
    EXPECT_EQ(ds->FieldByName(S("IRP_FLAGS"))->AsInteger(), 0);
    ds->FieldByName(S("IRP_TYPE"))->SetAsInteger(3);
    ds->FieldByName(S("IRP_VAN"))->SetAsDate(QDate(2026, 5, 4));
    ds->FieldByName(S("IRP_TOT"))->SetAsDate(QDate(2026, 5, 15));
    // No capacity has this number. Saving has to drop it, so that the column becomes NULL, read as
    // 0 below, and the period counts for the whole institution. The institution and year in the
    // saved row are those of the register the screen was opened on; the test does not fill them
    // in.
    ds->FieldByName(S("IRP_CAPACITEIT_FK"))->SetAsInteger(999);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT IRP_INSTELLING_FK, IRP_SCHOOLJAAR_FK, IRP_TYPE, COALESCE(IRP_CAPACITEIT_FK, 0), IRP_FLAGS "
                     "FROM IRVOORRANGSPERIODE WHERE IRP_VAN = '2026-05-04'")),
              (QStringList{S("1|2|3|0|0")}));
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(ds->State(), dsBrowse) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(ds->RecordCount(), 5);
    // A known capacity stays; the period then belongs to that capacity.
    ASSERT_TRUE(ds->Locate(S("IRP_VAN"), QDate(2026, 5, 4)));
    ds->Edit();
    ds->FieldByName(S("IRP_CAPACITEIT_FK"))->SetAsInteger(2);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT IRP_CAPACITEIT_FK FROM IRVOORRANGSPERIODE WHERE IRP_VAN = '2026-05-04'")).toInt(), 2);
    delete form;
}

constexpr auto cEinde = "Inschrijvingsregister|Verwerken einde voorrangsperiode";

TEST_F(IRRegisterschermenTest, TheEndOfAPeriodStartsOnThePeriodLastEndedByTheWorkDate)
{
    Exec(S("DELETE FROM IRVOORRANGSPERIODE WHERE IRP_INSTELLING_FK = 1"));
    // On 5 May period 71 is still running, while 72 ended on 15 March and 73 on 30 April. The
    // screen must start on 73, the latest of those that have ended. The ids do not follow the
    // dates, so finding 72 at the top of the list shows that it is ordered by date.
    Exec(S("INSERT INTO IRVOORRANGSPERIODE (IRP_ID, IRP_INSTELLING_FK, IRP_SCHOOLJAAR_FK, IRP_TYPE, IRP_VAN, IRP_TOT) "
           "VALUES (71, 1, 2, 5, '2026-05-04', '2026-05-31'), (72, 1, 2, 2, '2026-03-02', '2026-03-15'), "
           "(73, 1, 2, 3, '2026-04-01', '2026-04-30')"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 5, 5), QTime(8, 0));
    auto* form = Open<TIREindeVoorrangsperiode>(cEinde);
    ASSERT_NE(form, nullptr);
    QComboBox* periodes = form->CBVoorrangsperiode();
    ASSERT_EQ(periodes->count(), 3);
    EXPECT_EQ(form->IRPID(), 73);
    EXPECT_EQ(periodes->currentText(), Irtypes::StringVoorrangsgroep(3) + S(" (01/04/2026 - 30/04/2026)"));
    EXPECT_EQ(periodes->itemData(0).toInt(), 72);
    delete form;
}

TEST_F(IRRegisterschermenTest, EndingThePeriodGivesEachRegistrationItsStatusOncePerFetch)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 3, 31), QTime(8, 0));
    auto* form = Open<TIREindeVoorrangsperiode>(cEinde, 2, 1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->IRPID(), 11); // the March period of the whole school
    EXPECT_EQ(form->BActie()->text(), S("Ophalen"));
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());
    // One button does both steps: the first click fetches the registrations with their proposed
    // outcome, and the second carries it out. The caption tells which step is next. After a
    // successful run the button stays disabled until the result is cleared.
    form->BActie()->click();
    EXPECT_EQ(form->BActie()->text(), S("Uitvoeren"));
    QStringList rijen;
    TQumoClientDataSet* ds = form->CDSResultaat();
    for (ds->First(); !ds->Eof(); ds->Next())
        rijen << ds->FieldByName(S("J_TEXT2"))->AsString() + S("|") + ds->FieldByName(S("J_BOOLEAN1"))->AsString() + S("|")
                     + ds->FieldByName(S("J_NietGerealiseerd"))->AsString();
    EXPECT_EQ(rijen, (QStringList{S("Warre|+|-"), S("Nore|-|+")})) << rijen.join(S(",")).toStdString();
    form->BActie()->click();
    EXPECT_TRUE(form->Uitgevoerd());
    EXPECT_FALSE(form->BActie()->isEnabled());
    // Job 360's seven values as the server records them: the status from
    // the period's last second on.
    const auto status = [this](int iri) {
        return Rows(S("SELECT P_CODE, IRS_TIJDSTIP FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP "
                      "WHERE IRS_INSCHRIJVING_FK = %1 ORDER BY IRS_TIJDSTIP, IRS_ID")
                        .arg(iri));
    };
    EXPECT_EQ(status(5), (QStringList{S("I|2025-03-04T09:00:00.000"), S("G|2025-03-28T23:59:59.000")}));
    EXPECT_EQ(status(6), (QStringList{S("I|2025-03-05T09:30:00.000"), S("N|2025-03-28T23:59:59.000")}));
    // Once per fetch: again only after "Leegmaken" and "Ophalen".
    form->BLeegmaken()->click();
    EXPECT_EQ(form->BActie()->text(), S("Ophalen"));
    // Clearing also removes the fetched rows from JOBDATA on the server. The fetch after it finds
    // nothing, because both registrations have received their outcome.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 370")).toInt(), 0);
    form->BActie()->click();
    EXPECT_EQ(form->CDSResultaat()->RecordCount(), 0); // nobody waits any more
    delete form;
}

TEST_F(IRRegisterschermenTest, AnUnknownStatusStopsTheRunAndARerunSkipsTheRowsDone)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 3, 31), QTime(8, 0));
    auto* form = Open<TIREindeVoorrangsperiode>(cEinde, 2, 1);
    ASSERT_NE(form, nullptr);
    form->BActie()->click();
    // Spoils the proposed status of registration 6 in the fetched job rows. The screen has its own
    // copy of those rows, so the Refresh that follows is needed before the run can meet the X.
    Exec(S("UPDATE JOBDATA SET J_SHORTTEXT1 = 'X' WHERE J_JOBTYPE = 370 AND J_INTEGER1 = 6"));
    form->CDSResultaat()->Refresh();
    form->BActie()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Ongeldige IRStatus: X"));
    EXPECT_FALSE(form->Uitgevoerd());
    EXPECT_TRUE(form->BActie()->isEnabled());
    const auto statussen = [this](int iri) {
        return Value(S("SELECT COUNT(*) FROM IRSTATUS WHERE IRS_INSCHRIJVING_FK = %1").arg(iri)).toInt();
    };
    // The rows are sent one at a time. Registration 5 was done before the bad row and keeps its
    // new status, and registration 6 still has its first one. The run is not marked as carried
    // out, so the button stays available for another try.
    EXPECT_EQ(statussen(5), 2);
    EXPECT_EQ(statussen(6), 1);
    Exec(S("UPDATE JOBDATA SET J_SHORTTEXT1 = 'N' WHERE J_JOBTYPE = 370 AND J_INTEGER1 = 6"));
    form->CDSResultaat()->Refresh();
    form->BActie()->click();
    EXPECT_TRUE(form->Uitgevoerd());
    EXPECT_EQ(statussen(5), 2); // not sent twice
    EXPECT_EQ(statussen(6), 2);
    delete form;
}

// --- the pupils in the registers and the register update

TEST_F(IRRegisterschermenTest, ThePupilsInTheRegistersOpenTheirCard)
{
    auto* form = Open<TIRLeerlingenInRegistersForm>("Inschrijvingsregister|Leerlingen in registers");
    ASSERT_NE(form, nullptr);
    // The expected number is counted in the table for the same institution and year, so the test
    // does not depend on how many pupils the demo data holds.
    EXPECT_EQ(form->CDSLeerlingen()->RecordCount(),
              Value(S("SELECT COUNT(*) FROM IRINSCHRIJVING WHERE IRI_INSTELLING_FK = 1 AND IRI_SCHOOLJAAR_FK = 2")).toInt());
    EXPECT_EQ(form->CDSLeerlingen()->FieldByName(S("IRI_INSCHRIJVINGSTIJDSTIP"))->DisplayLabel(), S("Inschrijvingsmoment"));
    ASSERT_TRUE(form->CDSLeerlingen()->Locate(S("IRI_ID"), 2));
    auto* fiche = dynamic_cast<TIRLeerlingFicheForm*>(form->OpenFormLink(S("Leerling details")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ISID(), 1);
    EXPECT_EQ(fiche->SJID(), 2);
    EXPECT_EQ(fiche->CDSFiche()->FieldByName(S("IRI_ID"))->AsInteger(), 2);
    delete form;
}

TEST_F(IRRegisterschermenTest, EveryTaskOfTheRegisterUpdateFindsItsPupils)
{
    auto* form = Open<TIRBijwerkenRegistersForm>("Inschrijvingsregister|Bijwerken registers", 2, 1);
    ASSERT_NE(form, nullptr);
    // Nothing can be fetched until a task has been chosen from the list.
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    struct TGeval
    {
        int Taak;
        QStringList Rijen; // first name: finding
    };
    // The first number is both the task and its position in the list. Task 0 reports on
    // capacities, so its line has no first name before the colon. A pupil can appear more than
    // once in a result, as Elise does under tasks 2 and 4, and the test expects those repeated
    // rows.
    const TGeval gevallen[] = {
        {0, {S(": Capaciteit 20: 25 vrije plaatsen")}},
        {1, {S("Ella: Niet gerealiseerd in een capaciteit met vrije plaatsen")}},
        {2, {S("Elise: Gerealiseerd, maar geen inschrijving in de school"),
             S("Elise: Gerealiseerd, maar geen inschrijving in de school")}},
        {3, {S("Ella: Niet gerealiseerd of uitgeschreven, maar ingeschreven in de school")}},
        {4, {S("Elise: Meerdere gerealiseerde inschrijvingen"), S("Elise: Meerdere gerealiseerde inschrijvingen")}},
        {5, {S("Elise: Gerealiseerd met een verslag")}},
        {6, {S("Elise: Gerealiseerd met een gemotiveerd verslag")}},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Taak);
        form->CBTaak()->setCurrentIndex(g.Taak);
        // The moment is used by task 1 alone, so its field is enabled for that task and has to be
        // filled in before fetching. All tasks run on the same form, so a fetch must replace the
        // rows of the task before it.
        EXPECT_EQ(form->EDTijd()->isEnabled(), g.Taak == 1);
        if (g.Taak == 1)
            form->EDTijd()->setDateTime(QDateTime(QDate(2025, 5, 1), QTime(12, 0)));
        form->BOphalen()->click();
        QStringList rijen;
        TQumoClientDataSet* ds = form->CDSResultaat();
        for (ds->First(); !ds->Eof(); ds->Next())
            rijen << ds->FieldByName(S("LL_VOORNAAM"))->AsString() + S(": ") + ds->FieldByName(S("REDEN"))->AsString();
        EXPECT_EQ(rijen, g.Rijen) << rijen.join(S(" / ")).toStdString();
    }
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());
    form->BLeegmaken()->click();
    EXPECT_FALSE(form->CDSResultaat()->Active());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 372")).toInt(), 0);
    delete form;
}

} // namespace

namespace {

// The upkeep jobs check the user's rights on the server: a user who may
// only read the screens runs none of them; the jobs' own screens' edit
// right lets them run.
TEST_F(IRRegisterschermenTest, TheUpkeepJobsNeedTheirScreensEditRight)
{
    using namespace Inschrijvingsregisterjobs;
    // Both users get the same three screens and differ in level alone: 1 for reading, 5 including
    // the edit right. A difference in outcome can therefore only come from that right.
    FServer.CreateUser(S("lezer"), {{S("TIREindeVoorrangsperiode"), 1},
                                    {S("TIRBijwerkenRegistersForm"), 1},
                                    {S("TIRInschrijvingsregisterForm"), 1}});
    FServer.CreateUser(S("secretariaat"), {{S("TIREindeVoorrangsperiode"), 5},
                                           {S("TIRBijwerkenRegistersForm"), 5},
                                           {S("TIRInschrijvingsregisterForm"), 5}});
    // Institution 1, year 2, the moment of change and one row per capacity: capacity 2 goes to 5
    // staying pupils. The last four values, 26, 6, 4 and 1, are its present places, indicator
    // places, staying pupils and staying indicator pupils.
    const QVariant zittenden = Serverjobs::CreateJobData(
        {1, 2, QDateTime(QDate(2026, 3, 5), QTime(9, 0)), QVariantList{QVariantList{2, 5, QVariant(), 0, 26, 6, 4, 1}}});
    auto lezer = FServer.Login(S("lezer"));
    const int job = Serverjobs::GetJobID(*lezer);
    // The jobs are called on the user's own session without opening a screen, so the refusal has
    // to come from the server and not from a disabled button. The staying pupils must still be 4
    // afterwards.
    EXPECT_ANY_THROW(Serverjobs::PrepareJob(*lezer, JobEindeVoorrangsperiode, job, Serverjobs::CreateJobData({2, 1, 11})));
    EXPECT_ANY_THROW(Serverjobs::PrepareJob(*lezer, JobBijwerkenRegisters, job, Serverjobs::CreateJobData({2, 1, 0})));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, JobWijzigZittenden, 0, zittenden));
    EXPECT_EQ(Value(S("SELECT IRC_AANTALZITTEND FROM IRCAPACITEIT WHERE IRC_ID = 2")).toInt(), 4);

    auto secretariaat = FServer.Login(S("secretariaat"));
    const int eigen = Serverjobs::GetJobID(*secretariaat);
    Serverjobs::PrepareJob(*secretariaat, JobEindeVoorrangsperiode, eigen, Serverjobs::CreateJobData({2, 1, 11}));
    // Counting by this user's own job number leaves out rows of other sessions. The two rows are
    // the registrations that the period screen fetches for the same institution, year and period.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 370 AND J_JOBID = %1").arg(eigen)).toInt(), 2);
    // This is the very same data that was refused for the reader, and now it takes capacity 2 from
    // 4 to 5.
    Serverjobs::ExecuteJob(*secretariaat, JobWijzigZittenden, 0, zittenden);
    EXPECT_EQ(Value(S("SELECT IRC_AANTALZITTEND FROM IRCAPACITEIT WHERE IRC_ID = 2")).toInt(), 5);
    // A capacity of another institution is not found in this one.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(
        *secretariaat, JobWijzigZittenden, 0,
        Serverjobs::CreateJobData({2, 2, QDateTime(), QVariantList{QVariantList{2, 9, QVariant(), 0, 0, 0, 0, 0}}})));
    EXPECT_EQ(Value(S("SELECT IRC_AANTALZITTEND FROM IRCAPACITEIT WHERE IRC_ID = 2")).toInt(), 5);
}

} // namespace
