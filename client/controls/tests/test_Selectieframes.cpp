// The shared selection frames, small controls and JSON viewers, on the
// embedded server's demo school, driven through their widgets.
#include "Adminprefs.h"
#include "Dlgeiddetails.h"
#include "Dlgfloatinputbox.h"
#include "Dlgselectdeelgemeente.h"
#include "Fradropdownklasgroep.h"
#include "Frajsonviewer.h"
#include "Frapersonameldingviewer.h"
#include "Fraselectgemeente.h"
#include "Fraselectklasgroep.h"
#include "Imagehandling.h"
#include "Office365button.h"
#include "rtl/Literal.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaVragen.h"
#include "widgets/Dbgrid.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchcontrol.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The tree as indented lines, with the expanded state of every node.
void DumpItem(const QTreeWidgetItem* item, int depth, QStringList& lines)
{
    // A node gets the "[dicht]" mark when it has children and is collapsed; a leaf stays unmarked.
    // The expected texts in the tests below contain no such mark, so a plain comparison also
    // proves that the loaded nodes were left expanded. Depth counts two spaces a level, so a
    // grandchild of a root starts after four.
    lines << QString(depth * 2, QLatin1Char(' ')) + item->text(0) + (item->childCount() && !item->isExpanded() ? S(" [dicht]") : QString());
    for (int i = 0; i < item->childCount(); ++i)
        DumpItem(item->child(i), depth + 1, lines);
}

// Joins the root items without a closing newline. An empty tree gives an empty string, which is
// why tests can compare with QString() to say that a pane shows nothing.
QString Dump(const TJsonViewerFrame& viewer)
{
    QStringList lines;
    for (int i = 0; i < viewer.TVJson()->topLevelItemCount(); ++i)
        DumpItem(viewer.TVJson()->topLevelItem(i), 0, lines);
    return lines.join(QLatin1Char('\n'));
}

// Renders a text through a fresh viewer, because SetJsonData adds to whatever the tree already
// holds. An expected value made this way checks which text a pane received, not how the viewer
// formats it; the literal dumps in the viewer test do that.
QString DumpOf(const QString& json)
{
    TJsonViewerFrame viewer;
    viewer.SetJsonData(json);
    return Dump(viewer);
}

// A look-up window of the tests: takes the second row of the caller's
// dataset and closes with OK.
class TTestLookupForm : public TCustomLookupForm
{
    QUMO_FORM_CLASS(TTestLookupForm)
public:
    using TCustomLookupForm::TCustomLookupForm;
    // Static, because the control under test creates the window itself and the test has no pointer
    // to it. The values outlive both window and test, so a test that reads LastPosition resets it
    // before it searches.
    static inline QString LastDisplayField;
    static inline QVariant LastPosition;
    void Init(TDataSource* source, const QString& displayField, const QString& keyField,
              const QString& addNewFormName) override
    {
        TCustomLookupForm::Init(source, displayField, keyField, addNewFormName);
        LastDisplayField = displayField;
    }
    // Records the value without calling the base class, so the row that ends up chosen comes from
    // showEvent and not from this position. ShowEmptyValue stores a text instead, which a test can
    // tell from a key and from an unset QVariant.
    void PositionKeyValue(const QVariant& value) override { LastPosition = value; }
    void ShowEmptyValue() override { LastPosition = S("leeg"); }

protected:
    void showEvent(QShowEvent* event) override
    {
        TCustomLookupForm::showEvent(event);
        // The zero timer postpones the choice to the event loop, after the show has been handled.
        // First and then Next puts the cursor on the second row wherever it stood before. Passing
        // this as context drops the timer if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            Source()->DataSet()->First();
            Source()->DataSet()->Next();
            SetModalResult(mrOk);
        });
    }
};

// Gives each test its own server and scripted dialogs, and puts the process-wide settings in a
// known state. Those settings are reached through functions returning references, so an assignment
// in one test would otherwise still hold in the next.
class Selectieframes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Server.MakeDefault();
        // The caches are static and outlive a fixture. Without this call a data set could answer
        // with rows that an earlier test had changed in its own database.
        TQumoCachedClientDataSet::ClearCaches();
        // The settings come before the frames are made in the test bodies, because
        // TSelectGemeenteFrame picks its data set while it is constructed.
        Adminprefs::GebruikGemeenteLand() = false;
        Fraselectgemeente::GemeenteLookupFormClass() = TQumoFormClass();
        Adminprefs::TypeSchool() = tsSecundaireSchool;
        Adminprefs::GebruikKlasGroepen() = true;
    }
    void TearDown() override
    {
        Fraselectgemeente::GemeenteLookupFormClass() = TQumoFormClass();
        Adminprefs::GebruikGemeenteLand() = false;
        Adminprefs::TypeSchool() = tsSecundaireSchool;
        EXPECT_EQ(Dialogs.Verify(), "");
    }
    // Runs directly on the server session, past the client data sets. Rows that were already
    // cached stay as they were, so a test that changes data after opening a frame has to call
    // ClearCaches as well.
    void Exec(const QString& sql) { Server.Session()->Exec(sql); }

    TTestServer Server;
    TScriptedDialogs Dialogs;
};

// --- the municipality picker

TEST_F(Selectieframes, GemeenteUnknownIDOnTheDemoSchoolAndWithoutTheRow)
{
    {
        TSelectGemeenteFrame frame;
        frame.DataSet()->Open();
        // Row 7 is the one the picker takes as unknown. The block ends the first frame's life
        // before the row is changed, so the second frame starts with nothing remembered.
        EXPECT_EQ(frame.UnknownID(), 7);
    }
    Exec(S("UPDATE GEMEENTE SET GM_NISCODE = '44021' WHERE GM_ID = 7"));
    TQumoCachedClientDataSet::ClearCaches();
    TSelectGemeenteFrame frame;
    // Before the data set opens the answer is already -1, and with the code of row 7 changed it
    // stays -1 afterwards. Callers therefore have to treat -1 as "no such row", both before and
    // after opening.
    EXPECT_EQ(frame.UnknownID(), -1);
    frame.DataSet()->Open();
    EXPECT_EQ(frame.UnknownID(), -1);
}

TEST_F(Selectieframes, GemeenteUnknownIDPrefersIdOneThenTheFirstRow)
{
    // A row counts when its code is "00000". Case one has no id 1, so 7 wins over 9 by coming
    // first. In case two id 1 wins although 7 precedes it. In case three id 1 exists with another
    // code, so 5 is taken. Case four has no candidate and gives -1.
    struct TCase
    {
        QList<std::pair<int, const char*>> Rows;
        int Expected;
    };
    const TCase cases[] = {{{{3, "11002"}, {7, "00000"}, {9, "00000"}}, 7},
                           {{{7, "00000"}, {1, "00000"}}, 1},
                           {{{1, "44021"}, {5, "00000"}}, 5},
                           {{{1, "44021"}, {2, "11002"}}, -1}};
    // One frame serves all the cases, so the handler must replace its earlier answer each time.
    // The last case shows this: it expects -1 directly after a case that gave 5.
    TSelectGemeenteFrame frame;
    for (const TCase& c : cases) {
        TDataSet rows;
        rows.FieldDefs().Add(S("GM_ID"), TFieldType::ftInteger);
        rows.FieldDefs().Add(S("GM_NISCODE"), TFieldType::ftString, 5);
        rows.CreateDataSet();
        for (const auto& [id, nis] : c.Rows) {
            rows.Append();
            rows.FieldByName(S("GM_ID"))->SetAsInteger(id);
            rows.FieldByName(S("GM_NISCODE"))->SetAsString(S(nis));
            rows.Post();
        }
        // Calls the handler directly on rows held in memory. The cursor still stands on the last
        // appended row, so the handler has to look from the start by itself: in the first case it
        // stands on 9 while 7 is expected.
        frame.CDSSelectGemeente_SC_GEMEENTE_FKAfterOpen(rows);
        EXPECT_EQ(frame.UnknownID(), c.Expected);
    }
}

TEST_F(Selectieframes, GemeentePlainDatasetWithoutPreferenceOrClass)
{
    TSelectGemeenteFrame frame;
    EXPECT_EQ(frame.DataSet(), frame.CDSSelectGemeente_SC_GEMEENTE_FK);
    for (TDBSearchControl* control : {frame.CEPostnummer, frame.CEGemeente}) {
        EXPECT_EQ(control->LookupFicheName(), S("TGemeentenForm"));
        EXPECT_EQ(control->DialogTitle(), S("Selecteer een gemeente"));
        // With no alternate handler, Search goes by the window name in LookupFicheName. The end of
        // this test and the test of the registered name follow that path.
        EXPECT_FALSE(control->OnAlternateLookup);
        EXPECT_EQ(control->IDField(), S("GM_ID"));
    }
    EXPECT_EQ(frame.CEPostnummer->DisplayField(), S("GM_POSTNUMMER"));
    EXPECT_EQ(frame.CEGemeente->DisplayField(), S("GM_DEELGEMEENTE"));
    EXPECT_EQ(frame.LGemeente->text(), S("&Gemeente"));
    EXPECT_EQ(frame.LGemeente->buddy(), frame.CEPostnummer);

    // Typing a postal code chooses the municipality in both controls.
    frame.DataSet()->Open();
    EXPECT_EQ(frame.DataSet()->FieldByName(S("GM_POSTNUMMER"))->DisplayLabel(), S("Postnummer"));
    EXPECT_FALSE(frame.DataSet()->FieldByName(S("GM_ID"))->Visible());
    // Imitates typing. QLineEdit::setText resets the modified flag and does not emit
    // editingFinished, so both are supplied by hand; the control then looks up the code as if the
    // user had left the field.
    frame.CEPostnummer->Editor()->setText(S("9300"));
    frame.CEPostnummer->Editor()->setModified(true);
    emit frame.CEPostnummer->Editor()->editingFinished();
    EXPECT_EQ(frame.CEPostnummer->GetLookupID(), 5);
    EXPECT_EQ(frame.CEGemeente->Text(), S("Aalst"));

    // The enabled state reaches both controls.
    frame.setEnabled(false);
    EXPECT_FALSE(frame.CEPostnummer->isEnabled());
    EXPECT_FALSE(frame.CEGemeente->isEnabled());

    // Without a registered "TGemeentenForm" the button opens the framework's
    // search dialog under the picker's title.
    QString title;
    // Must be queued before Search, which blocks in its modal dialog; the timer then fires inside
    // that dialog's event loop. Rejecting the dialog lets Search return, with false as its result.
    // Without the timer the test would wait forever.
    QTimer::singleShot(0, [&title] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) {
                title = dialog->windowTitle();
                dialog->reject();
            }
    });
    // The frame was disabled a few lines earlier, so it is enabled again before the search.
    frame.setEnabled(true);
    EXPECT_FALSE(frame.CEGemeente->Search());
    EXPECT_EQ(title, S("Selecteer een gemeente"));
}

TEST_F(Selectieframes, GemeenteBoundToAFieldShowsEachRecordAndWritesTheChoice)
{
    // Two records in memory: the first refers to municipality 5, the second holds a null. Together
    // they cover showing a value and showing none with the same binding.
    TDataSet adressen;
    adressen.FieldDefs().Add(S("LA_ID"), TFieldType::ftInteger);
    adressen.FieldDefs().Add(S("LA_GEMEENTE_FK"), TFieldType::ftInteger);
    adressen.CreateDataSet();
    for (const auto& [id, gemeente] : {std::pair{1, QVariant(5)}, std::pair{2, QVariant()}}) {
        adressen.Append();
        adressen.FieldByName(S("LA_ID"))->SetAsInteger(id);
        adressen.FieldByName(S("LA_GEMEENTE_FK"))->SetValue(gemeente);
        adressen.Post();
    }
    // Appending left the cursor on the second record. Moving to the first before Bind makes the
    // frame start on a record that has a municipality.
    adressen.First();
    TDataSource source(&adressen);
    TSelectGemeenteFrame frame;
    frame.Bind(&source, S("LA_GEMEENTE_FK"));
    // The record's municipality shows in both controls, the list opened for it.
    EXPECT_EQ(frame.CEPostnummer->Text(), S("9300"));
    EXPECT_EQ(frame.CEGemeente->Text(), S("Aalst"));
    EXPECT_EQ(adressen.State(), TDataSetState::dsBrowse) << "showing a record changes nothing";

    // A record without one shows empty controls.
    adressen.Next();
    EXPECT_EQ(frame.CEGemeente->GetLookupID(), -1);
    EXPECT_TRUE(frame.CEGemeente->Text().isEmpty());

    // A postal code typed by the user reaches the field at once.
    frame.CEPostnummer->Editor()->setText(S("9300"));
    frame.CEPostnummer->Editor()->setModified(true);
    emit frame.CEPostnummer->Editor()->editingFinished();
    // A choice puts the caller's data set in edit mode and sets the field, but does not post.
    // Saving or cancelling stays with the caller, as the Post below does here.
    EXPECT_EQ(adressen.State(), TDataSetState::dsEdit);
    EXPECT_EQ(adressen.FieldByName(S("LA_GEMEENTE_FK"))->AsInteger(), 5);
    adressen.Post();

    // Back on the first record, the controls follow; a read-only field
    // makes both controls read-only.
    adressen.First();
    EXPECT_EQ(frame.CEGemeente->GetLookupID(), 5);
    adressen.FieldByName(S("LA_GEMEENTE_FK"))->SetReadOnly(true);
    // Binds a second time after the field became read-only. The test shows the state being taken
    // over at Bind, not that an existing binding follows a later change of the flag.
    frame.Bind(&source, S("LA_GEMEENTE_FK"));
    EXPECT_TRUE(frame.CEGemeente->Editor()->isReadOnly());
    EXPECT_TRUE(frame.CEPostnummer->Editor()->isReadOnly());
}

TEST_F(Selectieframes, GemeenteCountryDatasetWithThePreference)
{
    // Has to be set before the frame is constructed, since the frame chooses between its two data
    // sets at that moment.
    Adminprefs::GebruikGemeenteLand() = true;
    TSelectGemeenteFrame frame;
    EXPECT_EQ(frame.DataSet(), frame.CDSSelectGemeenteLand);
    EXPECT_FALSE(frame.CEPostnummer->OnAlternateLookup);
    frame.DataSet()->Open();
    EXPECT_EQ(frame.UnknownID(), 7);
    // An assertion that stops the test, because the checks after it read the current row and would
    // otherwise report on some other municipality.
    ASSERT_TRUE(frame.DataSet()->Locate(S("GM_ID"), 8));
    EXPECT_EQ(frame.DataSet()->FieldByName(S("LN_NAAM"))->AsString(), S("Nederland"));
    EXPECT_EQ(frame.DataSet()->FieldByName(S("LN_ISOCODE"))->DisplayLabel(), S("Land ISO code"));
    EXPECT_EQ(frame.DataSet()->FieldByName(S("GM_FUSIEGEMEENTE"))->DisplayLabel(), S("Fusiegemeente"));
}

TEST_F(Selectieframes, GemeenteLookupWindowOfTheRegisteredClass)
{
    TSelectGemeenteFrame before;
    Fraselectgemeente::GemeenteLookupFormClass() = FormClass<TTestLookupForm>();
    TSelectGemeenteFrame frame;
    Fraselectgemeente::GemeenteLookupFormClass() = TQumoFormClass();
    // A frame keeps what it chose at creation.
    EXPECT_EQ(before.DataSet(), before.CDSSelectGemeente_SC_GEMEENTE_FK);
    // The preference is off here, so a registered window class by itself is enough to select the
    // data set with countries. The frame made before the class was set keeps the plain one.
    EXPECT_EQ(frame.DataSet(), frame.CDSSelectGemeenteLand);
    ASSERT_TRUE(frame.CEPostnummer->OnAlternateLookup);

    frame.DataSet()->Open();
    // Gives the control a current key, so that the window is positioned on 5. The empty case,
    // where the window gets ShowEmptyValue, is in the next test.
    frame.CEGemeente->SetLookupID(5);
    TTestLookupForm::LastPosition = QVariant();
    // The class set at creation is the one the controls open, even after the
    // unit's variable was cleared.
    Fraselectgemeente::GemeenteLookupFormClass() = FormClass<TTestLookupForm>();
    EXPECT_TRUE(frame.CEGemeente->Search());
    EXPECT_EQ(TTestLookupForm::LastDisplayField, S("GM_DEELGEMEENTE"));
    EXPECT_EQ(TTestLookupForm::LastPosition.toLongLong(), 5);
    // The window chose the second row (GM_POSTNUMMER order: 0000, 2000, ...).
    EXPECT_EQ(frame.CEGemeente->GetLookupID(), 6);
    EXPECT_EQ(frame.CEPostnummer->Text(), S("2000"));
}

TEST_F(Selectieframes, SearchControlOpensTheWindowRegisteredUnderItsLookupName)
{
    // Registers the class under a name instead of through the unit's variable. The control then
    // finds it by its LookupFicheName, which is why that property is set to the class name below.
    FormManager().RegisterDialog(FormClass<TTestLookupForm>(), S("tests"));
    TSelectGemeenteFrame frame;
    frame.DataSet()->Open();
    frame.CEPostnummer->SetLookupFicheName(S("TTestLookupForm"));
    TTestLookupForm::LastPosition = QVariant();
    EXPECT_TRUE(frame.CEPostnummer->Search());
    // The form manager is shared by the whole process. The registration is removed straight after
    // the search, so that it cannot reach later tests.
    FormManager().Clear();
    // No municipality had been chosen in this frame, so the window was asked to show an empty
    // value and did not receive a key.
    EXPECT_EQ(TTestLookupForm::LastPosition.toString(), S("leeg"));
    EXPECT_EQ(TTestLookupForm::LastDisplayField, S("GM_POSTNUMMER"));
    EXPECT_EQ(frame.CEPostnummer->GetLookupID(), 6);
    EXPECT_EQ(frame.CEGemeente->Text(), S("Antwerpen"));
}

// --- the class frames

TEST_F(Selectieframes, KlasGroepGridCaptionAndColumnsFollowToonKlasGroepen)
{
    // A null Caption keeps the frame's own title, with one placeholder for the noun. The other
    // captions have two: the noun goes in the first and its plural ending in the second, so "Klas"
    // with "sen" reads "Klassen" and "Klasgroep" with "en" reads "Klasgroepen".
    struct TCase
    {
        bool Groepen;
        const char* Caption;
        const char* Expected;
    };
    const TCase cases[] = {{false, nullptr, "&Selecteer een Klas"},
                           {true, nullptr, "&Selecteer een Klasgroep"},
                           {false, "Over&zicht bestaande %s%s", "Over&zicht bestaande Klassen"},
                           {true, "Over&zicht bestaande %s%s", "Over&zicht bestaande Klasgroepen"}};
    for (const TCase& c : cases) {
        Adminprefs::TypeSchool() = tsBasisSchool;
        Adminprefs::GebruikKlasGroepen() = c.Groepen;
        TSelectKLasGroepFrame frame;
        // Until ApplySettings runs the title still holds its raw placeholder. A caller that skips
        // that step would show the "%s" to the user.
        EXPECT_EQ(frame.GBKlasGroep->title(), S("&Selecteer een %s"));
        if (c.Caption)
            frame.SetCaptionSelect(S(c.Caption));
        // The query depends on the institution and the work date, so both parameters are filled in
        // before Open.
        frame.CDSSelectKlasGroep->ParamByName(S("IS_ID"))->SetValue(1);
        frame.CDSSelectKlasGroep->ParamByName(S("WerkDatum"))->SetValue(QDate(2025, 10, 1));
        frame.CDSSelectKlasGroep->Open();
        frame.ApplySettings();
        EXPECT_EQ(frame.GBKlasGroep->title(), S(c.Expected));
        EXPECT_EQ(frame.GSelectKlasGroep->ColumnVisible(S("KG_CODE")), c.Groepen);
        EXPECT_EQ(frame.GSelectKlasGroep->ColumnVisible(S("KG_OMSCHRIJVING")), c.Groepen);
        EXPECT_FALSE(frame.GSelectKlasGroep->ColumnVisible(S("KG_ID")));
        EXPECT_EQ(frame.GSelectKlasGroep->ColumnWidth(S("KL_CODE")), 55);
        // The demo's primary school has 5A and 6A in 2025-2026.
        EXPECT_EQ(frame.CDSSelectKlasGroep->RecordCount(), 2);
    }
}

TEST_F(Selectieframes, KlasGroepOnAnotherWorkDateAndInstitution)
{
    TSelectKLasGroepFrame frame;
    frame.CDSSelectKlasGroep->ParamByName(S("IS_ID"))->SetValue(2);
    frame.CDSSelectKlasGroep->ParamByName(S("WerkDatum"))->SetValue(QDate(2025, 10, 1));
    frame.CDSSelectKlasGroep->Open();
    const int secundair = frame.CDSSelectKlasGroep->RecordCount();
    // Proves that the institution has classes on the first date. Without it, the zero after the
    // change of date could just as well mean that the institution has none at all.
    EXPECT_GT(secundair, 0);
    // Changes one parameter and queries again without an explicit Close and Open; the other
    // parameter keeps its value.
    frame.CDSSelectKlasGroep->RefreshParam(S("WerkDatum"), QDate(2030, 1, 1));
    EXPECT_EQ(frame.CDSSelectKlasGroep->RecordCount(), 0);
}

TEST_F(Selectieframes, DropdownDescriptionsTrimmedInBothForms)
{
    // The spaces sit before, after and on both sides of the texts. ' 5A ', ' G1', 'Groep een  '
    // and '  Vijfde leerjaar A ' must become "5A G1 - Groep een (Vijfde leerjaar A)". The rows
    // change before any data set is opened, so no cache has to be cleared.
    Exec(S("UPDATE KLAS SET KL_CODE = ' 5A ', KL_OMSCHRIJVING = '  Vijfde leerjaar A ' WHERE KL_ID = 1"));
    Exec(S("UPDATE KLASGROEP SET KG_CODE = ' G1', KG_OMSCHRIJVING = 'Groep een  ' WHERE KG_ID = 1"));
    for (const bool groepen : {true, false}) {
        Adminprefs::TypeSchool() = tsBasisSchool;
        Adminprefs::GebruikKlasGroepen() = groepen;
        TDropdownKlasGroepFrame frame;
        // The label starts as "Klasgroep" in both passes, so the pass without groups is the one
        // that shows ApplySettings replacing it.
        EXPECT_EQ(frame.LLEKLASGROEP->text(), S("Klasgroep"));
        frame.ApplySettings();
        EXPECT_EQ(frame.LLEKLASGROEP->text(), S(groepen ? "Klasgroep" : "Klas"));
        EXPECT_EQ(frame.KlasGroepLabel, frame.LLEKLASGROEP->text());
        frame.CDSKLASGROEP->ParamByName(S("IS_ID"))->SetValue(1);
        frame.CDSKLASGROEP->ParamByName(S("WerkDatum"))->SetValue(QDate(2025, 10, 1));
        frame.CDSKLASGROEP->Open();
        ASSERT_TRUE(frame.CDSKLASGROEP->Locate(S("KG_ID"), 1));
        EXPECT_EQ(frame.CDSKLASGROEP->FieldByName(S("Omschrijving"))->AsString(),
                  S(groepen ? "5A G1 - Groep een (Vijfde leerjaar A)" : "5A - Vijfde leerjaar A"));
        // The drop-down lists the descriptions and follows the dataset.
        EXPECT_EQ(frame.EKlasgroep->count(), 2);
        // The lookup id is 1 because Locate put the data set on that row. The next two lines go
        // the other way: choosing an entry in the drop-down moves the data set.
        EXPECT_EQ(frame.EKlasgroep->GetLookupID(), 1);
        frame.EKlasgroep->setCurrentIndex(1);
        EXPECT_EQ(frame.CDSKLASGROEP->FieldByName(S("KG_ID"))->AsInteger(), frame.EKlasgroep->GetLookupID());
    }
    EXPECT_EQ(Fradropdownklasgroep::rsKlas(), S("Klas"));
    EXPECT_EQ(Fradropdownklasgroep::rsKlasGroep(), S("Klasgroep"));
}

// --- the sub-municipality dialog

TEST_F(Selectieframes, DeelgemeenteDialogShowsTheCallersRowsAndTitle)
{
    TQumoClientDataSet gemeenten(S("DSPSelectGemeente"));
    gemeenten.Open();
    // The filter belongs to the caller's data set. The dialog shows what the data source lets
    // through, here the four rows of Gent, and runs no query of its own in this test.
    gemeenten.SetFilter(S("GM_FUSIEGEMEENTE = 'Gent'"));
    gemeenten.SetFiltered(true);
    TDataSource source(&gemeenten);
    TSelectDeelgemeenteForm dlg;
    EXPECT_EQ(dlg.Caption(), S("Selecteer deelgemeente"));
    dlg.SetDS(&source);
    dlg.SetTitel(S("Gent heeft meerdere deelgemeenten"));
    // Called directly because the dialog is not shown in this test. The source and the title are
    // set first, and the grid's columns are checked afterwards.
    dlg.FormShow();
    EXPECT_EQ(dlg.findChild<QLabel*>(S("LTitel"))->text(), S("Gent heeft meerdere deelgemeenten"));
    auto* grid = dlg.findChild<TQumoDBgrid*>(S("GDeelgemeentes"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_FALSE(grid->ColumnVisible(S("GM_ID")));
    EXPECT_EQ(grid->ColumnWidth(S("GM_DEELGEMEENTE")), 350);
    EXPECT_EQ(gemeenten.FieldByName(S("GM_FUSIEGEMEENTE"))->DisplayLabel(), S("Fusiegemeente"));
    EXPECT_EQ(dlg.findChild<QPushButton*>(S("BOK"))->text(), S("&OK"));
    EXPECT_EQ(dlg.findChild<QPushButton*>(S("BAnnuleer"))->text(), S("&Annuleren"));
    // The caller takes GM_ID of the row the user chose.
    gemeenten.Locate(S("GM_DEELGEMEENTE"), S("Drongen"));
    // The dialog and the caller share one cursor, so the Locate above stands for a click on a row.
    // After OK the caller reads GM_ID from its own data set, with nothing to copy back from the
    // dialog.
    dlg.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(dlg.ModalResult(), mrOk);
    EXPECT_EQ(gemeenten.FieldByName(S("GM_ID"))->AsInteger(), 3);
}

// --- pictures

TEST_F(Selectieframes, CreatePictureFromBlobByKind)
{
    QImage source(6, 4, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 40));
    // Encodes the same picture in the requested format through a memory buffer. The array it
    // returns is independent of the buffer, which ends with the call.
    auto bytesOf = [&source](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        source.save(&buffer, format);
        return bytes;
    };
    TDataSet rows;
    rows.FieldDefs().Add(S("SS_SOORTIMAGE"), TFieldType::ftInteger);
    rows.FieldDefs().Add(S("SS_SCHEMA"), TFieldType::ftBlob);
    rows.CreateDataSet();
    // The row is not posted; both field pointers keep writing into this one record while the kinds
    // are tried in turn.
    rows.Append();
    TField* kind = rows.FieldByName(S("SS_SOORTIMAGE"));
    TField* blob = rows.FieldByName(S("SS_SCHEMA"));
    const std::pair<int, const char*> kinds[] = {{0, "PNG"}, {1, "BMP"}, {2, "JPEG"}, {3, "GIF"}};
    // Qt writes no GIF: a one-pixel GIF of our own.
    const QByteArray gif = QByteArray::fromHex(
        "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
    for (const auto& [k, format] : kinds) {
        kind->SetAsInteger(k);
        blob->SetAsBytes(k == 3 ? gif : bytesOf(format));
        std::unique_ptr<QImage> bitmap = Imagehandling::CreatePictureFromBlob(kind, blob);
        ASSERT_TRUE(bitmap) << format;
        EXPECT_EQ(bitmap->size(), k == 3 ? QSize(1, 1) : source.size()) << format;
        // JPEG loses detail, so its pixels need not match the source. The size is checked for all
        // kinds and a pixel just for the bitmap.
        if (k == 1) {
            EXPECT_EQ(bitmap->pixel(2, 2), source.pixel(2, 2));
        }
    }
    kind->SetAsInteger(4);
    try {
        Imagehandling::CreatePictureFromBlob(kind, blob);
        // FAIL returns from the test function and throws nothing, so the catch below cannot
        // swallow it.
        FAIL() << "kind 4";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Ongekend beeld formaat"));
    }
    // PNG bytes read as a JPEG: the reader's error.
    kind->SetAsInteger(2);
    blob->SetAsBytes(bytesOf("PNG"));
    // The kind field decides which reader is used, whatever the bytes contain. Valid PNG data
    // under kind 2 is therefore an error and is not recognised as PNG.
    EXPECT_THROW(Imagehandling::CreatePictureFromBlob(kind, blob), EQumoError);
}

// --- the eID dialog

TEST_F(Selectieframes, EidDetailsWithOneAndTwoReadsAndNone)
{
    {
        TEIDDetailsForm dlg;
        // Selects whose card reads are shown, and has to be set before SetDataModule, which loads
        // them. The null data module is accepted here.
        dlg.fllid = 1;
        dlg.SetDataModule(nullptr);
        EXPECT_EQ(dlg.Caption(), S("Details EID"));
        // With one read there is nothing to choose, so the panel with the list is hidden. isHidden
        // is used because isVisible would be false for any child of a dialog that is not on
        // screen.
        EXPECT_TRUE(dlg.PTop->isHidden());
        EXPECT_FALSE(dlg.IFoto->pixmap().isNull());
        EXPECT_EQ(dlg.findChild<QLineEdit*>(S("EDLLE_KAARTNUMMER"))->text(), S("592123456789"));
    }
    TEIDDetailsForm dlg;
    dlg.fllid = 2;
    dlg.SetDataModule(nullptr);
    EXPECT_FALSE(dlg.PTop->isHidden());
    EXPECT_EQ(dlg.CDSLLEID->RecordCount(), 2);
    EXPECT_TRUE(dlg.GReads->ColumnVisible(S("LLE_KAARTNUMMER")));
    EXPECT_FALSE(dlg.GReads->ColumnVisible(S("LLE_FOTO")));
    EXPECT_EQ(dlg.GReads->ColumnWidth(S("LLE_NAAM")), 250);
    QStringList shown;
    // Walks the header in the order the user sees and translates each position to the model's
    // column. Going through the model columns directly would miss a column that had been moved.
    for (int visual = 0; visual < dlg.GReads->horizontalHeader()->count(); ++visual) {
        const int logical = dlg.GReads->horizontalHeader()->logicalIndex(visual);
        if (!dlg.GReads->isColumnHidden(logical))
            shown << dlg.GReads->model()->headerData(logical, Qt::Horizontal).toString();
    }
    EXPECT_EQ(shown, QStringList({S("Kaartnummer"), S("Geldig van"), S("Geldig tot"), S("Naam"), S("Voornaam"),
                                  S("Chipnummer"), S("Uitgereikt door"), S("Veranderd op")}));
    // Keeps the photo and card number of the first read, so that moving the data set shows both
    // controls following the cursor.
    const QImage first = dlg.IFoto->pixmap().toImage();
    const QString firstCard = dlg.findChild<QLineEdit*>(S("EDLLE_KAARTNUMMER"))->text();
    dlg.CDSLLEID->Next();
    EXPECT_NE(dlg.findChild<QLineEdit*>(S("EDLLE_KAARTNUMMER"))->text(), firstCard);
    EXPECT_NE(dlg.IFoto->pixmap().toImage(), first);

    TEIDDetailsForm none;
    none.fllid = 3;
    try {
        // Having no reads is reported as an exception while loading, not as an empty dialog, so a
        // caller must be ready to catch it at this point.
        none.SetDataModule(nullptr);
        FAIL() << "no reads";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Geen eerder ingelezen gegevens eID-kaart(en) beschikbaar."));
    }
}

// --- the amount dialog and the Office 365 button

TEST_F(Selectieframes, FloatInputRefusesAnEmptyAmountByOkAndByEnter)
{
    TFloatInputBoxDlg dlg;
    auto* edit = dlg.findChild<QLineEdit*>(S("CEBedrag"));
    auto* ok = dlg.findChild<QPushButton*>(S("bOK"));
    ASSERT_TRUE(edit && ok);
    EXPECT_EQ(ok->text(), S("&OK"));
    EXPECT_EQ(dlg.findChild<QLabel*>(S("LMsg"))->text(), S("Geef een waarde in:"));
    EXPECT_EQ(dlg.GetValue(), 0.0);
    edit->clear();
    ok->click();
    // A ModalResult of 0 means the dialog stays open. Both refused attempts leave it at 0 and each
    // adds one message, which is why the same text is expected twice below.
    EXPECT_EQ(dlg.ModalResult(), 0);
    // Sent straight to the edit, so neither focus nor a visible window is needed. The same event
    // object is reused for the accepted amount later on.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(dlg.ModalResult(), 0);
    EXPECT_EQ(Dialogs.Texts(), QStringList({S("Bij keuze ok moet een waarde ingevuld zijn."),
                                            S("Bij keuze ok moet een waarde ingevuld zijn.")}));
    // The amount uses a decimal comma: "12,5" is read as 12.5, and setting 3.25 displays "3,25".
    edit->setText(S("12,5"));
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(dlg.ModalResult(), mrOk);
    EXPECT_DOUBLE_EQ(dlg.GetValue(), 12.5);
    dlg.SetValue(3.25);
    EXPECT_EQ(edit->text(), S("3,25"));
    dlg.SetTitle(S("Bedrag"));
    EXPECT_EQ(dlg.windowTitle(), S("Bedrag"));
}

TEST_F(Selectieframes, Office365ButtonDefaults)
{
    TOffice365Button button;
    EXPECT_EQ(button.size(), QSize(42, 36));
    EXPECT_EQ(button.popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(button.autoRaise());
    EXPECT_FALSE(button.icon().isNull());
}

// --- the JSON viewers

TEST_F(Selectieframes, JsonViewerKeepsTheTextsOrderAndCountsObjectElements)
{
    TJsonViewerFrame viewer;
    // The keys keep the order of the text: z, a, d; a sorted object would put a first. In the
    // array the plain number 1 gets no node, and the objects are numbered among themselves, so the
    // second and third elements become "a 1" and "a 2".
    viewer.SetJsonData(S(R"({"z":"laatst?","a":[1,{"b":2},{"c":"drie"}],"d":{"e":true}})"));
    EXPECT_EQ(Dump(viewer), S("z: laatst?\na\n  a 1\n    b: 2\n  a 2\n    c: drie\nd\n  e: true"));
    // An empty text leaves the tree; more text adds to it.
    viewer.SetJsonData(QString());
    // None of these texts adds a node: an array at the top level, something that is not JSON, and
    // a bare number. The count stays at the three roots z, a and d, and becomes four when an
    // object follows.
    viewer.SetJsonData(S("[{\"x\":1}]"));
    viewer.SetJsonData(S("geen json"));
    viewer.SetJsonData(S("42"));
    EXPECT_EQ(viewer.TVJson()->topLevelItemCount(), 3);
    viewer.SetJsonData(S(R"({"f":null})"));
    EXPECT_EQ(viewer.TVJson()->topLevelItemCount(), 4);
    EXPECT_EQ(viewer.TVJson()->topLevelItem(3)->text(0), S("f: null"));
    viewer.ClearTreeView();
    EXPECT_EQ(viewer.TVJson()->topLevelItemCount(), 0);
}

TEST_F(Selectieframes, PersonaMeldingViewerByFlagAndStatus)
{
    TPersoonNieuweVerblijfplaatsAanvraag vraag;
    vraag.verblijfplaats();
    const QString vraagCompact = vraag.ToJsonString(false);
    const TClassInfo* antwoordClass = vraag.AntwoordClass();
    ASSERT_TRUE(antwoordClass);
    std::unique_ptr<TPersistent> antwoord(antwoordClass->Create());
    // The request names the class of its answer, and the object made from it is held as
    // TPersistent. The cast to TPersonaBase is needed to reach the JSON functions.
    const QString antwoordCompact = dynamic_cast<TPersonaBase*>(antwoord.get())->ToJsonString(false);
    TPersonaFoutAntwoord fout;
    fout.uitzonderingen();
    const QString foutCompact = fout.ToJsonString(false);
    const int type = int(TPersonaMeldingTypes::UpdateVerblijfPlaats);
    auto insert = [this, type](int id, int flags, int status, const QString& request, const QString& response) {
        Server.Session()->Exec(
            S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS, PEM_FLAGS, "
              "PEM_REQUESTDATA, PEM_RESPONSE) VALUES (:ID, :TYPE, 1, :STATUS, :FLAGS, :REQ, :RESP)"),
            {{S("ID"), id}, {S("TYPE"), type}, {S("STATUS"), status}, {S("FLAGS"), flags},
             {S("REQ"), request}, {S("RESP"), response}});
    };
    // With 8 in the flags the stored texts are compact and are shown in their named form. The
    // status then decides the answer pane: 2 shows the normal answer, 3 leaves it empty and 4
    // reads it as an error answer.
    insert(11, 8 | 2, 2, vraagCompact, antwoordCompact);
    insert(12, 8, 3, vraagCompact, antwoordCompact);
    insert(13, 8, 4, vraagCompact, foutCompact);
    // Without 8 in the flags the texts are shown as stored, even though the type has a request
    // class and the status is 4.
    insert(14, 2, 4, S(R"({"p":1})"), S(R"({"q":{"r":"s"}})"));
    // Type 2 has no request class: both panes stay empty.
    Server.Session()->Exec(S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS, PEM_FLAGS, "
                             "PEM_REQUESTDATA, PEM_RESPONSE) VALUES (15, 2, 1, 2, 8, '{\"a\":1}', '{\"b\":2}')"));

    const QString vraagNamed = DumpOf(vraag.ToJsonString(true));
    // If this were empty, the comparisons with it below would also succeed for a pane that shows
    // nothing.
    ASSERT_FALSE(vraagNamed.isEmpty());
    // One frame shows all the notifications, so each SetPemID has to replace the earlier content.
    // Going from 11 to 12 proves it, as the answer pane was filled and must become empty.
    TPersonaMeldingViewerFrame frame;
    frame.SetPemID(11);
    EXPECT_EQ(Dump(*frame.fraVraag), vraagNamed);
    EXPECT_EQ(Dump(*frame.fraAntwoord), DumpOf(dynamic_cast<TPersonaBase*>(antwoord.get())->ToJsonString(true)));
    frame.SetPemID(12);
    EXPECT_EQ(Dump(*frame.fraVraag), vraagNamed);
    EXPECT_EQ(Dump(*frame.fraAntwoord), QString());
    frame.SetPemID(13);
    EXPECT_EQ(Dump(*frame.fraAntwoord), DumpOf(fout.ToJsonString(true)));
    EXPECT_FALSE(Dump(*frame.fraAntwoord).isEmpty());
    frame.SetPemID(14);
    EXPECT_EQ(Dump(*frame.fraVraag), S("p: 1"));
    EXPECT_EQ(Dump(*frame.fraAntwoord), S("q\n  r: s"));
    frame.SetPemID(15);
    EXPECT_EQ(frame.fraVraag->TVJson()->topLevelItemCount() + frame.fraAntwoord->TVJson()->topLevelItemCount(), 0);
    // Fills both panes first, so that the empty result after id 0 comes from clearing them and not
    // from the previous notification, which was empty already.
    frame.SetPemID(14);
    frame.SetPemID(0);
    EXPECT_FALSE(frame.CDSLog->Active());
    EXPECT_EQ(frame.fraVraag->TVJson()->topLevelItemCount() + frame.fraAntwoord->TVJson()->topLevelItemCount(), 0);
    // The demo's notification, as stored.
    frame.SetPemID(1);
    EXPECT_TRUE(Dump(*frame.fraAntwoord).startsWith(S("resultaat: OK")));
}

} // namespace
