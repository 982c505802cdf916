// The free-filter dialog, the filter line of look-up lists, what look-up
// windows share (a key typed before they show, their grid's columns) and
// the hook on a link's screen.
#include "widgets/Dbgrid.h"
#include "widgets/Editfilter.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupfilter.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchcontrol.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Modaldialogs.h"
#include "Testserver.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Three municipalities in a local dataset.
class LocalRows : public ::testing::Test
{
protected:
    // The fields have to be defined before CreateDataSet, and the dataset created before rows are
    // added. Post leaves the dataset on the last row added, so a test that depends on the current
    // row moves there itself.
    void SetUp() override
    {
        FRows.FieldDefs().Add(QStringLiteral("GM_ID"), TFieldType::ftInteger);
        FRows.FieldDefs().Add(QStringLiteral("GM_DEELGEMEENTE"), TFieldType::ftString, 80);
        FRows.FieldDefs().Add(QStringLiteral("GM_POSTNUMMER"), TFieldType::ftString, 10);
        FRows.CreateDataSet();
        // The texts are chosen to tell the searches apart: "an" occurs in one name and "a" in two,
        // while "93" and "90" pick different postcodes.
        const QList<std::tuple<int, const char*, const char*>> rows{
            {1, "Gent", "9000"}, {2, "Sint-Amandsberg", "9040"}, {3, "Aalst", "9300"}};
        for (const auto& [id, naam, postcode] : rows) {
            FRows.Append();
            FRows.FieldByName(QStringLiteral("GM_ID"))->SetAsInteger(id);
            FRows.FieldByName(QStringLiteral("GM_DEELGEMEENTE"))->SetAsString(QString::fromUtf8(naam));
            FRows.FieldByName(QStringLiteral("GM_POSTNUMMER"))->SetAsString(QString::fromUtf8(postcode));
            FRows.Post();
        }
    }

    // Checked after each test of this fixture: any text that Verify gives back fails the test and
    // is shown in the failure.
    void TearDown() override { EXPECT_EQ(FDialogs.Verify(), ""); }

    // Walks the rows the dataset lets through, so an active filter shows in the result. It moves
    // the dataset and leaves it at the end.
    QStringList Names()
    {
        QStringList names;
        for (FRows.First(); !FRows.Eof(); FRows.Next())
            names << FRows.FieldByName(QStringLiteral("GM_DEELGEMEENTE"))->AsString();
        return names;
    }

    TScriptedDialogs FDialogs;
    TDataSet FRows;
};

// A look-up window that notes the keys typed into it.
class TNotingLookupForm : public TCustomLookupForm
{
public:
    QString Typed;

protected:
    // Keeps the key here instead of passing it to the base class, so Typed shows how often and in
    // what order keys are replayed.
    void ReplayKeyPress(QChar key) override { Typed += key; }
};

} // namespace

// --- the free filter

TEST_F(LocalRows, EditFilterAcceptsOnlyAFilterOnTheDatasetsFields)
{
    TEditFilter filter;
    filter.SetText(QStringLiteral("GM_POSTNUMMER = '9000'"));

    // A text naming an unknown field is shown and the dialog stays; the
    // field list puts a field in; OK then takes the text.
    Modaldialogs::OnModal<TEditFilterDialog>([this](TEditFilterDialog& dialog) {
        EXPECT_EQ(dialog.FilterText(), QStringLiteral("GM_POSTNUMMER = '9000'"));
        EXPECT_EQ(dialog.LBVelden()->count(), FRows.FieldCount());
        dialog.SetFilterText(QStringLiteral("GM_NAAM LIKE 'G%'"));
        // GM_NAAM is not a field of the dataset, so this OK must leave the dialog open. The
        // message it gives is the one record counted after Execute.
        dialog.BOK()->click();
        ASSERT_TRUE(dialog.isVisible());
        dialog.SetFilterText(QString());
        // Item 1 is the second field, GM_DEELGEMEENTE. The signal is sent directly, as a double
        // click would send it. The text inserted next has no leading space; the dialog puts one
        // between the two.
        dialog.LBVelden()->itemDoubleClicked(dialog.LBVelden()->item(1));
        dialog.InsertText(QStringLiteral("LIKE 'G%'"));
        dialog.BOK()->click();
    });
    ASSERT_TRUE(filter.Execute(nullptr, FRows));
    EXPECT_EQ(filter.Text(), QStringLiteral("GM_DEELGEMEENTE LIKE 'G%'"));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Records().first().Text.startsWith(QStringLiteral("Ongeldige filter: ")));

    // Cancelling keeps the filter; an empty text is no filter.
    Modaldialogs::OnModal<TEditFilterDialog>([](TEditFilterDialog& dialog) {
        dialog.SetFilterText(QStringLiteral("GM_ID = 3"));
        dialog.reject();
    });
    // False means that the user cancelled, and the text typed in the dialog is dropped. Accepting
    // an empty text further down gives true, so a caller can tell "no filter" from "no change".
    EXPECT_FALSE(filter.Execute(nullptr, FRows));
    EXPECT_EQ(filter.Text(), QStringLiteral("GM_DEELGEMEENTE LIKE 'G%'"));
    Modaldialogs::OnModal<TEditFilterDialog>([](TEditFilterDialog& dialog) {
        dialog.BWissen()->click();
        dialog.BOK()->click();
    });
    EXPECT_TRUE(filter.Execute(nullptr, FRows));
    EXPECT_TRUE(filter.IsEmpty());
}

// --- the filter line of a look-up list

TEST_F(LocalRows, FilterFrameNarrowsTheListOnItsFieldWhicheverGoesFirst)
{
    // Both are held by pointer so that the test can destroy them in either order while the dataset
    // lives on.
    auto source = std::make_unique<TDataSource>(&FRows);
    auto frame = std::make_unique<TLookupFilterFrame>();
    frame->SetDataSource(source.get(), QStringLiteral("GM_DEELGEMEENTE"));
    // Capitals find "Sint-Amandsberg", so the match ignores case and looks anywhere in the name,
    // not just at its start.
    frame->EFilter()->setText(QStringLiteral("AN"));
    EXPECT_EQ(Names(), QStringList{"Sint-Amandsberg"});
    frame->EFilter()->setText(QStringLiteral("a"));
    EXPECT_EQ(Names(), (QStringList{"Sint-Amandsberg", "Aalst"}));
    frame->EFilter()->clear();
    EXPECT_EQ(Names().size(), 3);

    // The frame goes first: the list lets go of its filter.
    frame->EFilter()->setText(QStringLiteral("gent"));
    frame.reset();
    // The filter handler on the dataset must be empty once the frame is gone. Otherwise
    // RefreshFilter below would call into a frame that no longer exists.
    EXPECT_FALSE(FRows.OnFilterRecord);
    FRows.RefreshFilter();
    EXPECT_EQ(Names().size(), 3);

    // The source goes first: the frame forgets the list.
    auto later = std::make_unique<TLookupFilterFrame>();
    later->SetDataSource(source.get(), QStringLiteral("GM_POSTNUMMER"));
    later->EFilter()->setText(QStringLiteral("93"));
    EXPECT_EQ(Names(), QStringList{"Aalst"});
    // The dataset itself stays; only the source between it and the frame goes. The frame has to
    // notice this, as DataSet() giving null shows.
    source.reset();
    EXPECT_EQ(later->DataSet(), nullptr);
    // Nothing is compared after this. Typing into the frame, and then destroying it, must simply
    // do no harm without a source.
    later->EFilter()->setText(QStringLiteral("90"));
    later.reset();
}

// --- look-up windows

// A picker reads as the user does: its buttons say "OK" and "Annuleren", its
// columns are what a row says, titled with their captions; a key without a
// caption of its own is no column, a key the screen gave a caption is.
TEST_F(LocalRows, ThePickerShowsCaptionsAndDutchButtons)
{
    // The caption is set before the window is made, as the window takes its columns from the
    // fields.
    FRows.FieldByName(QStringLiteral("GM_DEELGEMEENTE"))->SetDisplayLabel(QStringLiteral("Gemeente"));
    TLookupForm dialog(nullptr, FRows, QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Gemeente"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("BOK"));
    auto* annuleren = dialog.findChild<QPushButton*>(QStringLiteral("BAnnuleren"));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(annuleren, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_EQ(annuleren->text(), QStringLiteral("&Annuleren"));
    TQumoDBgrid* grid = dialog.Grid();
    // GM_ID has had no caption set at this point, so it is taken for a bare key. GM_POSTNUMMER has
    // none either but is still a column: the rule hides keys, not every field without a caption.
    EXPECT_FALSE(grid->ColumnVisible(QStringLiteral("GM_ID")));
    EXPECT_TRUE(grid->ColumnVisible(QStringLiteral("GM_DEELGEMEENTE")));
    EXPECT_TRUE(grid->ColumnVisible(QStringLiteral("GM_POSTNUMMER")));
    EXPECT_EQ(grid->model()->headerData(grid->ColumnByName(QStringLiteral("GM_DEELGEMEENTE")), Qt::Horizontal).toString(),
              QStringLiteral("Gemeente"));
    // The rows read again: the key stays hidden.
    FRows.Refresh();
    EXPECT_FALSE(grid->ColumnVisible(QStringLiteral("GM_ID")));
    // A key the screen titled is shown.
    FRows.FieldByName(QStringLiteral("GM_ID"))->SetDisplayLabel(QStringLiteral("Nummer"));
    // A second window is made because the caption was given after the first one had set up its
    // columns.
    TLookupForm titled(nullptr, FRows, QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Gemeente"));
    EXPECT_TRUE(titled.Grid()->ColumnVisible(QStringLiteral("GM_ID")));
    // Annuleren closes it.
    dialog.show();
    // The window was shown first, so that not being visible afterwards means it was closed and not
    // that it never appeared.
    annuleren->click();
    EXPECT_FALSE(dialog.isVisible());
}

// A column is never narrower than its title.
TEST_F(LocalRows, GridColumnsAreAsWideAsTheirTitles)
{
    FRows.FieldByName(QStringLiteral("GM_POSTNUMMER"))->SetDisplayLabel(QStringLiteral("Postnummer van de deelgemeente"));
    // Four characters for a title of thirty: the width asked for by the field has to give way to
    // the title.
    FRows.FieldByName(QStringLiteral("GM_POSTNUMMER"))->SetDisplayWidth(4);
    TDataSource source(&FRows);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    grid.show();
    const int column = grid.ColumnByName(QStringLiteral("GM_POSTNUMMER"));
    // Stops here when the column is not found, since a negative index would make the widths below
    // meaningless.
    ASSERT_GE(column, 0);
    // Measured in the header's own font, so the check holds whatever font the platform gives.
    const int title = grid.horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Postnummer van de deelgemeente"));
    EXPECT_GE(grid.columnWidth(column), title);
    FRows.Refresh();
    EXPECT_GE(grid.columnWidth(column), title) << "also when the rows are read again";
    grid.SetDataSource(nullptr);
}

TEST_F(LocalRows, TheLookUpDialogLeavesTheDatasetOnTheRowAccepted)
{
    // Typing moves to the first row that starts with the text, whatever
    // its case; a text nothing starts with keeps the row.
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        // The handler runs while Execute below has the dialog open. "sint" in small letters moves
        // to row 2; "Brugge" is found nowhere, so the number is still 2 when the dialog is
        // accepted.
        EXPECT_TRUE(dialog.Search(QStringLiteral("sint")));
        EXPECT_FALSE(dialog.Search(QStringLiteral("Brugge")));
        EXPECT_EQ(dialog.Grid()->DataSet()->FieldByName(QStringLiteral("GM_ID"))->AsInteger(), 2);
        dialog.accept();
    });
    // Starts from Gent, number 1, so the 2 found after Execute can come only from the search in
    // the dialog.
    FRows.First();
    EXPECT_TRUE(TLookupForm::Execute(nullptr, FRows, QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Gemeente")));
    EXPECT_EQ(FRows.FieldByName(QStringLiteral("GM_ID"))->AsInteger(), 2);

    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) { dialog.reject(); });
    EXPECT_FALSE(TLookupForm::Execute(nullptr, FRows, QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Gemeente")));

    // Without rows there is nothing to accept.
    TDataSet leeg;
    leeg.FieldDefs().Add(QStringLiteral("GM_ID"), TFieldType::ftInteger);
    leeg.CreateDataSet();
    TLookupForm dialog(nullptr, leeg, QStringLiteral("GM_ID"), QStringLiteral("Leeg"));
    // OK is off from the start: the dataset is created but has no row that could be chosen.
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

TEST_F(LocalRows, AKeyTypedBeforeTheWindowShowsIsTypedOnceWhenItDoes)
{
    TNotingLookupForm form;
    form.PositionKeyPress(QLatin1Char('g'));
    // The window is not visible yet, so the key is held back and nothing has been typed.
    EXPECT_TRUE(form.Typed.isEmpty());
    form.show();
    // Lets queued events run, so the key counts whether it is replayed during show or just after
    // it.
    QApplication::processEvents();
    EXPECT_EQ(form.Typed, QStringLiteral("g"));
    // Visible: at once.
    form.PositionKeyPress(QLatin1Char('e'));
    EXPECT_EQ(form.Typed, QStringLiteral("ge"));
    form.hide();
    form.show();
    QApplication::processEvents();
    // Showing the window again must not replay the key held the first time: "ge", not "geg".
    EXPECT_EQ(form.Typed, QStringLiteral("ge"));
}

TEST_F(LocalRows, GridColumnsAreSavedAsFieldColumnAndWidthAndComeBack)
{
    // Makes the two functions of the base class callable from the test. They are called on the
    // type, so no form is created.
    struct TColumnsForm : TCustomLookupForm
    {
        using TCustomLookupForm::RestoreGridColumnsOf;
        using TCustomLookupForm::SaveGridColumnsOf;
    };
    TDataSource source(&FRows);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    grid.horizontalHeader()->resizeSection(grid.ColumnByName(QStringLiteral("GM_POSTNUMMER")), 77);
    QStringList saved;
    TColumnsForm::SaveGridColumnsOf(grid, saved);
    // Each entry reads field, column, width. The first two widths are read from the grid because
    // they depend on the font; the 77 was set above and must come back exactly.
    EXPECT_EQ(saved, (QStringList{QStringLiteral("GM_ID,0,%1").arg(grid.columnWidth(0)),
                                  QStringLiteral("GM_DEELGEMEENTE,1,%1").arg(grid.columnWidth(1)),
                                  QStringLiteral("GM_POSTNUMMER,2,77")}));

    TQumoDBgrid other;
    other.SetDataSource(&source);
    // The second entry names a field that does not exist and the third lacks the column and the
    // width. Neither may keep the first from being applied.
    TColumnsForm::RestoreGridColumnsOf(
        other, {QStringLiteral("GM_POSTNUMMER,0,55"), QStringLiteral("GEEN_VELD,1,10"), QStringLiteral("stuk")});
    const int postnummer = other.ColumnByName(QStringLiteral("GM_POSTNUMMER"));
    // The column moves to the front on screen while its index in the model stays the same. So the
    // place is asked from the header and the width by the model's index.
    EXPECT_EQ(other.horizontalHeader()->visualIndex(postnummer), 0);
    EXPECT_EQ(other.columnWidth(postnummer), 55);
}

// --- a link's screen

namespace {

// The screen the link starts from. It names its target by class name only, so that class has to be
// registered with the form manager before the link is opened.
class TLinkBron : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLinkBron)
public:
    explicit TLinkBron(QWidget* parent = nullptr) : TQumoDBForm(parent)
    {
        CDSLeerlingen = CreateClientDataSet(QStringLiteral("DSPSelectLeerling"));
        SetMainDataSource(CreateDataSource(CDSLeerlingen));
        AddFormLink(QStringLiteral("Doel"), QStringLiteral("&Doel"), QStringLiteral("TLinkDoel"), true);
    }
    TQumoClientDataSet* CDSLeerlingen;
};

class TLinkDoel : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLinkDoel)
public:
    using TQumoDBForm::TQumoDBForm;
    // Set while the screen is being shown, since a property read after OpenDefaultFormLink would
    // not tell whether the hook ran before or after the show.
    bool ShownWithProperty = false;

protected:
    // Reads the property before the base class handles the event. When the hook has not run the
    // property is missing, toInt gives 0 and the flag stays false.
    void showEvent(QShowEvent* event) override
    {
        ShownWithProperty = property("DefaultSchoolID").toInt() == 2;
        TQumoDBForm::showEvent(event);
    }
};

} // namespace

TEST(LinkForms, TheCreateHookSeesTheLinksScreenBeforeItShows)
{
    TTestServer server;
    // Comes before the forms are made and the dataset is opened, so that they find the test server
    // as the default.
    server.MakeDefault();
    FormManager().RegisterForm(FormClass<TLinkDoel>(), QStringLiteral("test"), QString());
    TLinkBron bron;
    bron.CDSLeerlingen->Open();
    QString seen;
    // The hook runs inside OpenDefaultFormLink, while seen and bron are still alive. It notes
    // which link and which screen it was given, and sets the property that the screen looks for
    // when it shows.
    bron.OnCreateLinkForm = [&](TQumoDBForm&, TQumoForm& form, const TQumoFormLink& link) {
        seen = link.Name + u':' + form.ClassName();
        form.setProperty("DefaultSchoolID", 2);
    };
    // The cast gives null both when no screen was opened and when it is of another class, so the
    // check below covers both.
    auto* doel = dynamic_cast<TLinkDoel*>(bron.OpenDefaultFormLink());
    ASSERT_NE(doel, nullptr);
    EXPECT_EQ(seen, QStringLiteral("Doel:TLinkDoel"));
    EXPECT_TRUE(doel->ShownWithProperty);
    // The screen is closed first, and then the manager is cleared, so that the registration made
    // here is not left for other tests.
    doel->CloseForm();
    FormManager().Clear();
}

