// The submission frame: the tree of a small pupil shipment, the remarks of
// the selected line, the next error and the window with every remark.
#include "Frazerozuzending.h"
#include "rtl/Literal.h"

#include "Bericht0211.h"
#include "Bericht0250.h"
#include "Frmerrorlist.h"
#include "Medzendingtreeview.h"
#include "Regbasescreens.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"

#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "widgets/Formmanager.h"
#include "widgets/Scripteddialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

// Builds a small submission in memory, shows it in the submission frame and checks the tree, the
// remarks, the jump to the next error and the error window. The fixture hands the submission over
// only when its lines are complete, since the tree is built from them at that moment. Selecting a
// line fills the remarks pane and calls OnSelectLine, which the fixture records in Selected. A
// last test, without the fixture, makes the frame through a form manager by its name. PrintTo lets
// GoogleTest show a QString as text when a comparison fails.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class ZendingFrameTest : public ::testing::Test
{
protected:
    ZendingFrameTest()
    {
        // The error window keeps its settings in a folder of the test.
        qputenv("QUMO_CONFIG_DIR", Config.path().toUtf8());
        // The key belongs to the whole application, so the former one is kept here and put back by
        // the destructor. Other tests in the same process would otherwise run with this one.
        FormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("ZendingFrameTest"));
        Zending.SetInstellingsNummer(123456);
        Zending.SetReferentieNummer(S("20240115000012345paf"));
        auto* bericht = new TLeerlingTellingBericht(&Zending);
        bericht->SetGebeurtenisCode(10004);
        auto* header = TZendingLijn::Create<TLeerlingTellingBerichtHeader>(&Zending, bericht);
        header->AddtoWarnings(S("Telefoon ontbreekt"));
        Jan = Leerling(bericht, "Jan");
        Jan->AddtoErrors(S("Rijksregisternummer ongeldig"));
        // The place in the message decides whose line this is: created after Jan and before Piet,
        // its warning turns up among Jan's remarks.
        auto* inschrijving = TZendingLijn::Create<TBOInschrijvingsLijn>(&Zending, bericht);
        inschrijving->AddtoWarnings(S("GOK gegevens ontbreken"));
        Piet = Leerling(bericht, "Piet");
        Piet->AddtoErrors(S("Geboortedatum ontbreekt"));
        TZendingLijn::Create<TBerichtEinde>(&Zending, bericht);
        // Set before the submission is handed over. The first test expects exactly one report
        // after its first selection, so building the tree must not report a line.
        Frame.OnSelectLine = [this](TZerozuZendingFrame& sender, TCustomZerozuLijn* line) {
            EXPECT_EQ(&sender, &Frame);
            Selected << line;
        };
        Frame.SetZending(&Zending);
    }

    TIdentificatieLijn* Leerling(TZerozuBericht* bericht, const char* voornaam)
    {
        auto* lijn = TZendingLijn::Create<TIdentificatieLijn>(&Zending, bericht);
        lijn->SetVoorNaam(S(voornaam));
        lijn->SetFamilieNaam(S("Peeters"));
        // Both pupils get the same number, so in the error window only the first name tells their
        // blocks apart.
        lijn->SetStamboekNummer(101400123);
        return lijn;
    }
    ~ZendingFrameTest() override
    {
        Mgrapp::ApplicationManager().SetApplicationKey(FormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    QTreeWidgetItem* ZendingNode() { return Frame.TVZending()->topLevelItem(0); }
    // The pupils are the children of the second node under the first message: child 0 is Jan. The
    // path is followed anew at each call, because another submission rebuilds the tree.
    QTreeWidgetItem* Leerlingen() { return ZendingNode()->child(0)->child(1); }

    QTemporaryDir Config;
    QString FormerKey;
    TScriptedDialogs Dialogs;
    TZerozuZending Zending;
    TIdentificatieLijn* Jan = nullptr;
    TIdentificatieLijn* Piet = nullptr;
    QList<TCustomZerozuLijn*> Selected;
    // Declared last and so destroyed first, while the submission it shows still exists.
    TZerozuZendingFrame Frame;
};

} // namespace

TEST_F(ZendingFrameTest, ASelectedLineShowsItsRemarks)
{
    TZendingTreeMediator* mediator = Frame.Mediator();
    EXPECT_EQ(mediator->TreeView(), Frame.TVZending());
    EXPECT_EQ(TZendingTreeMediator::NodeStateIndex(Leerlingen()->child(0)), 2);
    ASSERT_EQ(Frame.ILMain().size(), 4);

    Frame.TVZending()->setCurrentItem(Leerlingen()->child(0));
    // Errors come before warnings, each with the record it belongs to. The second remark is that
    // of the enrolment line, shown with the pupil.
    EXPECT_EQ(Frame.Errors(), QStringList({S("Fout(en) in identificatierecord: Rijksregisternummer ongeldig"),
                                           S("Waarschuwing(en) in record 0250: GOK gegevens ontbreken")}));
    ASSERT_EQ(Selected.size(), 1);
    EXPECT_EQ(Selected.at(0), Jan);

    // The submission node holds no line: the pane keeps its text and
    // nobody is told.
    Frame.TVZending()->setCurrentItem(ZendingNode());
    EXPECT_EQ(Frame.Errors().size(), 2);
    EXPECT_EQ(Selected.size(), 1);

    // "V&olgende fout" moves to the next line with errors and shows it.
    Frame.TVZending()->setCurrentItem(Leerlingen()->child(0));
    Frame.BNextError()->click();
    // The enrolment line between the two pupils has only a warning, so the jump passes over it and
    // ends at Piet.
    EXPECT_EQ(mediator->CurrentLine(), Piet);
    EXPECT_EQ(Frame.Errors(), QStringList({S("Fout(en) in identificatierecord: Geboortedatum ontbreekt")}));
    EXPECT_EQ(Selected.last(), Piet);
}

TEST_F(ZendingFrameTest, TheErrorWindowIsMadeOnceAndRefilled)
{
    EXPECT_EQ(Frame.ErrorForm(), nullptr);
    Frame.SetZendingOmschrijving(S("Telling - Instelling 123456"));
    Frame.BAllErrors()->click();
    TErrorListForm* window = Frame.ErrorForm();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Caption(), S("Telling - Instelling 123456"));
    // Without "&Waarschuwingen" only the error blocks.
    EXPECT_EQ(window->Lines(), QStringList({S(""), S("--- Jan Peeters (101400123) ---"), S("- Fouten -"),
                                            S("Rijksregisternummer ongeldig"), S(""),
                                            S("--- Piet Peeters (101400123) ---"), S("- Fouten -"),
                                            S("Geboortedatum ontbreekt")}));

    Frame.SetZendingOmschrijving(S("Telling - Instelling 654321"));
    Frame.CBWarnings()->setChecked(true);
    Frame.BAllErrors()->click();
    // The same window is used again, with its caption and lines replaced and not added to.
    EXPECT_EQ(Frame.ErrorForm(), window);
    EXPECT_EQ(window->Caption(), S("Telling - Instelling 654321"));
    // With warnings on, the header's remark gets a block of its own ahead of the pupils. Within
    // Jan's block the errors come first and the warning of his enrolment line follows.
    EXPECT_EQ(window->Lines(),
              QStringList({S(""), S("--- Bericht informatie ---"), S("- Waarschuwingen -"), S("Telefoon ontbreekt"),
                           S(""), S("--- Jan Peeters (101400123) ---"), S("- Fouten -"),
                           S("Rijksregisternummer ongeldig"), S("- Waarschuwingen -"), S("GOK gegevens ontbreken"),
                           S(""), S("--- Piet Peeters (101400123) ---"), S("- Fouten -"),
                           S("Geboortedatum ontbreekt")}));

    // Closed by the user, it is forgotten; the next click makes a new one.
    window->close();
    // The closed window is removed by a deferred delete. No event loop runs in the test, so that
    // event has to be delivered by hand before the frame can have forgotten the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frame.ErrorForm(), nullptr);
    Frame.BAllErrors()->click();
    // Only checked for being there: a new window may get the address of the old one, so comparing
    // the pointers would prove nothing.
    EXPECT_NE(Frame.ErrorForm(), nullptr);
}

TEST_F(ZendingFrameTest, WithoutTheErrorPaneTheTreeFillsTheFrame)
{
    EXPECT_TRUE(Frame.ShowErrorPane());
    Frame.SetShowErrorPane(false);
    EXPECT_FALSE(Frame.ShowErrorPane());
    // The frame itself is never shown here, so isVisible would be false for both parts. isHidden
    // tells which one was hidden on purpose.
    EXPECT_TRUE(Frame.PErrors()->isHidden());
    EXPECT_FALSE(Frame.TVZending()->isHidden());
}

TEST_F(ZendingFrameTest, AnotherSubmissionRebuildsTheTree)
{
    // A text that belongs to no line, to show below that changing the submission leaves the
    // remarks pane as it was.
    Frame.SetErrors({S("oud")});
    TZerozuZending empty;
    empty.SetInstellingsNummer(654321);
    empty.SetReferentieNummer(S("20240116000000001paf"));
    Frame.SetZending(&empty);
    EXPECT_EQ(Frame.Zerozuzending(), &empty);
    // One top node, although this submission has no messages: the old tree was replaced, not
    // extended.
    ASSERT_EQ(Frame.TVZending()->topLevelItemCount(), 1);
    EXPECT_EQ(ZendingNode()->text(0), S("Zending voor instelling 654321, referentie 20240116000000001paf"));
    EXPECT_EQ(Frame.Errors(), QStringList({S("oud")}));
}

TEST(ZendingRegistration, TheBaseAndTheFrameAreKnownByName)
{
    TFormManager manager;
    Regbasescreens::RegisterBaseScreens(manager);
    // A submission screen of a module places the frame by its name.
    QWidget tab;
    // The manager returns a general type, and the cast gives nullptr if another kind of frame was
    // made under this name.
    auto* frame = dynamic_cast<TZerozuZendingFrame*>(manager.CreateFrame(&tab, S("TZerozuZendingFrame")));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), &tab);
    // The base has no kind of submission of its own: only derived screens
    // are opened.
    EXPECT_GE(manager.FindFormByName(S("TZerozuZendingForm")), 0);
    try {
        manager.CreateForm(nullptr, S("TZerozuZendingForm"));
        // Reached only when no exception came. Without it the test would pass if the base screen
        // did open.
        ADD_FAILURE() << "opened";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: TZerozuZendingForm is een basisscherm zonder soort zending"));
    }
    // The failed attempt must not stay behind in the list of open forms.
    EXPECT_TRUE(manager.OpenForms().isEmpty());
}
