// The style sheets of the web-report entity WEBRAP of the demo school,
// opened from the menu "Web Rapporten", and the frames that
// edit one style sheet.
#include "Frmwebrapstylesheet.h"
#include "onlinereports/Webrapportjobs.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "pupils/WebRapStylesheet.h"
#include "rtl/Literal.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The checked ("x"), unchecked (".") and disabled (upper case / "-") state
// of the boxes, in the order of cBoxen.
const char* const cBoxen[] = {"CBTotalTotal",   "CBTotaalOnderaan", "CBTotaalFromVakOnderdeel", "CBTotaalPuntAsTotaal",
                              "CBShowBlok",     "CBBlokNoTotals",   "CBBlokPuntAsBlok",         "CBBlokFromVakOnderdeel",
                              "CBBlokOnderaan", "CBShowVak",        "CBVakNoTotals",            "CBVakPuntAsVak",
                              "CBVakOnderaan",  "CBOpmerkingInVak", "CBOPmerkingInVakOnderdeel"};

// Writes one character per box, so a state is a string of 15 characters whose position is the
// index in cBoxen. In "x...X-...X-...-" position 4 says that CBShowBlok is checked but locked, and
// position 5 that CBBlokNoTotals is unchecked and locked. A name in cBoxen has to exist on the
// frame, because the pointer from Box is used directly.
QString Toestand(const TWebRapColumnRowSettingsFrame& frame)
{
    QString s;
    for (const char* naam : cBoxen) {
        const QCheckBox* b = frame.Box(naam);
        s += b->isEnabled() ? (b->isChecked() ? QLatin1Char('x') : QLatin1Char('.'))
                            : (b->isChecked() ? QLatin1Char('X') : QLatin1Char('-'));
    }
    return s;
}

// Runs the action and gives the message of the EQumoError it throws. Without an error the result
// is empty, so a comparison with an expected text also fails when nothing was thrown. Exceptions
// of another type pass through to the test.
QString Fout(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

class StylesheetTest : public TModuleTest
{
protected:
    StylesheetTest() : TModuleTest("StylesheetTest") {}

    void PrepareServer() override { Webrapportjobs::RegisterWebrapportJobs(FServer.Server()); }

    // The base class sets up first; the module is loaded after it, since its screens are what
    // OpenFromMenu opens in the tests.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("onlinereports");
    }
};

TEST_F(StylesheetTest, TheScreenListsTheEntitysStyleSheets)
{
    // ASSERT ends the test when the menu gives no form, since the lines after it use the pointer
    // directly.
    auto* form = OpenFromMenu<TWebRapStyleSheetForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), S("Web rapporten: Stylesheet"));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSStyleSheet, "RSS_CODE"), (QStringList{S("COMPACT"), S("STD")}));
    auto* lijst = form->Frame->StyleDefs->LBStyles;
    QStringList namen;
    for (int i = 0; i < lijst->count(); ++i)
        namen << lijst->item(i)->text();
    // The order counts as well as the names: another test selects row 3 of this list and expects
    // to change the style Punt.
    EXPECT_EQ(namen, (QStringList{S("Bloktotaal"), S("Vaktotaal"), S("Vakonderdeel"), S("Punt"), S("Periode"),
                                  S("Totaal"), S("Tekort"), S("Opmerking")}));
    // Opening selects the first style, and the sample text names it.
    EXPECT_EQ(lijst->currentRow(), 0);
    EXPECT_EQ(form->Frame->StyleDefs->PSample->text(), S("Bloktotaal"));
    // Row -1 clears the selection of a QListWidget; the sample then shows a fixed text instead of
    // a style name.
    lijst->setCurrentRow(-1);
    EXPECT_EQ(form->Frame->StyleDefs->PSample->text(), S("Geen stijl geselecteerd"));
}

// Clicks one after the other on the column/row frame of the screen, and the
// box states after each.
TEST_F(StylesheetTest, TheColumnRowRulesFollowTheClicks)
{
    auto* form = OpenFromMenu<TWebRapStyleSheetForm>();
    ASSERT_NE(form, nullptr);
    TWebRapColumnRowSettingsFrame& frame = *form->Frame->ColumnRow;
    int afgevuurd = 0;
    // Counts the calls of the change handler, to compare them with the number of clicks at the
    // end.
    frame.SetDoOnPropertiesChanged([&](QObject*) { ++afgevuurd; });
    // Start: a style sheet with everything off.
    TWebRapStyleSheet leeg;
    // The mapper links a control name to a property name. Setting each mapped property makes the
    // start independent of the defaults of a new style sheet. EMax holds text and gets an empty
    // string; the other mapped properties get false.
    for (auto it = frame.PropertyMapper()->cbegin(); it != frame.PropertyMapper()->cend(); ++it)
        Typinfo::SetPropValue(*leeg.GetKolomStyleSheet(), it.value(),
                              it.key() == S("EMax") ? QVariant(QString()) : QVariant(false));
    frame.ComponentToFrame(&leeg);
    // Loading the frame may call the handler, so the count starts again here and covers the clicks
    // alone.
    afgevuurd = 0;
    // A step holds the box to click, the expected string of Toestand and the expected text of
    // EMax. The steps build on each other, so moving or removing one changes what the later ones
    // should expect. They also show that CBBlokNoTotals and CBVakNoTotals are free while their
    // header box is checked by choice ("x") and locked while it is forced ("X"): after the click
    // on CBShowBlok the string is "xxx.x....X-...-", with position 5 free and position 10 locked.
    const struct
    {
        const char* Klik;
        const char* Toestand;
        const char* AfdrukOp;
    } stappen[] = {
        // Total over blocks: "100", the total's options free, the block header forced and then the subject header.
        {"CBTotalTotal", "x...X-...X-...-", "100"},
        {"CBTotaalOnderaan", "xx..X-...X-...-", "100"},
        // Computed from the parts: the block header freed and unchecked, so everything below it off.
        {"CBTotaalFromVakOnderdeel", "xxx..----.-----", "100"},
        {"CBShowBlok", "xxx.x....X-...-", "100"},
        // The block from its parts frees the subject header.
        {"CBBlokFromVakOnderdeel", "xxx.x..x..-----", "100"},
        {"CBShowVak", "xxx.x..x.x....-", "100"},
        {"CBOpmerkingInVak", "xxx.x..x.x...x.", "100"},
        {"CBOPmerkingInVakOnderdeel", "xxx.x..x.x...xx", "100"},
        // Unchecking the subject remark unchecks and locks the remark on parts.
        {"CBOpmerkingInVak", "xxx.x..x.x....-", "100"},
        // The total off: its options and "A&fdruk op" cleared, the block header free and off.
        {"CBTotalTotal", ".---.----.-----", ""},
    };
    for (const auto& stap : stappen) {
        frame.Box(stap.Klik)->click();
        EXPECT_EQ(Toestand(frame), S(stap.Toestand)) << stap.Klik;
        EXPECT_EQ(frame.EMax->text(), S(stap.AfdrukOp)) << stap.Klik;
        // EMax is open for input exactly while the total is on, also in the steps that click
        // another box.
        EXPECT_EQ(frame.EMax->isEnabled(), frame.Box("CBTotalTotal")->isChecked()) << stap.Klik;
    }
    // Ten clicks give ten calls: the boxes that a click checks, clears or locks along with its own
    // do not report separately.
    EXPECT_EQ(afgevuurd, int(std::size(stappen)));
    // EMax is a line edit and not one of the boxes, so the click handler refuses it as sender.
    EXPECT_EQ(Fout([&] { frame.CheckBoxClick(frame.EMax); }), S("Invalid sender"));
}

TEST_F(StylesheetTest, TheCellFormatTextsFollowTheirBoxes)
{
    TWebRapCellFormatEditFrame frame;
    TWebRapStyleSheet sheet;
    frame.ComponentToFrame(&sheet);
    QList<QObject*> afgevuurd;
    frame.SetDoOnPropertiesChanged([&](QObject* s) { afgevuurd << s; });
    // The shortage box must be enabled first, because click() does nothing on a disabled button.
    frame.SetEnableTekort(true);
    frame.CBShowShortage->click();
    EXPECT_TRUE(frame.EShortageCharBefore->isEnabled());
    frame.EShortageCharBefore->setText(S("("));
    frame.EShortageCharAfter->setText(S(")"));
    // Unchecking again has to lock the texts and drop what was filled in.
    frame.CBShowShortage->click();
    EXPECT_FALSE(frame.EShortageCharBefore->isEnabled());
    // Joined texts are empty only if both are, so one check covers the two fields.
    EXPECT_EQ(frame.EShortageCharBefore->text() + frame.EShortageCharAfter->text(), QString());
    frame.CBAppendScale->click();
    EXPECT_TRUE(frame.EScaleSep->isEnabled());
    frame.EScaleSep->setText(S("/"));
    frame.CBAppendScale->click();
    EXPECT_EQ(frame.EScaleSep->text(), QString());
    EXPECT_FALSE(frame.EScaleSep->isEnabled());
    // Two calls per box, with the box as sender. Setting the three texts and emptying them added
    // no calls.
    EXPECT_EQ(afgevuurd, (QList<QObject*>{frame.CBShowShortage, frame.CBShowShortage, frame.CBAppendScale,
                                          frame.CBAppendScale}));
    frame.SetEnableTekort(false);
    EXPECT_FALSE(frame.CBShowShortage->isEnabled());
    EXPECT_FALSE(frame.CBFormatShortage->isEnabled());
}

TEST_F(StylesheetTest, TheFramesRaiseTheirInternalErrors)
{
    TWebRapCellFormatEditFrame cel;
    // Without a call of SetDoOnPropertiesChanged the frame has no property mapper, and that is
    // tested before the style sheet.
    EXPECT_EQ(Fout([&] { cel.FrameValueToObjectValue(cel.CBSkipZero); }), S("Internal error: no property mapper"));
    // Even a null handler gives the frame its mapper, so the same call now gets further and stops
    // at the style sheet that was not loaded.
    cel.SetDoOnPropertiesChanged(nullptr);
    EXPECT_EQ(Fout([&] { cel.FrameValueToObjectValue(cel.CBSkipZero); }),
              S("Internal error while saving CellStyleSheet: CellStyleSheet not assigned"));
    // The column/row frame and the style frame stop at the same point, each with a text that names
    // its own kind of style sheet.
    TWebRapColumnRowSettingsFrame kolom;
    kolom.SetDoOnPropertiesChanged(nullptr);
    EXPECT_EQ(Fout([&] { kolom.FrameValueToObjectValue(kolom.EMax); }),
              S("Internal error while saving Kolomstylesheet: Kolomstylesheet not assigned"));
    TWebRapStyleDefSettingsFrame stijl;
    stijl.SetDoOnPropertiesChanged(nullptr);
    EXPECT_EQ(Fout([&] { stijl.FrameValueToObjectValue(stijl.CDFont); }),
              S("Internal error while saving FontStylesheet: FStyles not assigned"));
    TWebRapStyleSheet sheet;
    // The object to write to exists here, but EMax belongs to another frame and is not in the
    // mapper of this one.
    EXPECT_EQ(Fout([&] { cel.SaveObjectValue(sheet.GetKolomStyleSheet(), kolom.EMax); }),
              S("Internal error: property not found in mapper"));
    // A sender that is no widget at all ends in the same error.
    QObject geenControl;
    EXPECT_EQ(Fout([&] { cel.SaveObjectValue(sheet.GetKolomStyleSheet(), &geenControl); }),
              S("Internal error: property not found in mapper"));
}

// The composition dialog's way: every change lands in the style sheet at once.
TEST_F(StylesheetTest, WithTheObjectValueEventsAChangeLandsAtOnce)
{
    TWebRapStyleSheetFrame frame;
    TWebRapStyleSheet sheet;
    // After this the frames write a change straight into the loaded style sheet. The test calls no
    // save between a change and the check on the sheet.
    frame.SetComponentToObjectValueEvents();
    frame.LoadFromComponent(&sheet);
    frame.ColumnRow->Box("CBCodeKolom")->click();
    EXPECT_TRUE(sheet.GetKolomStyleSheet()->CodeKolom());
    frame.CellFormat->SEDecimals->setValue(2);
    EXPECT_EQ(sheet.GetopmaakStyleSheet()->GetCellOpmaak()->AantalDecimalen(), 2);
    // Row 3 is Punt in the list of styles, so the colour has to land in that definition.
    frame.StyleDefs->LBStyles->setCurrentRow(3);
    frame.StyleDefs->KiesAchtergrondkleur(0x00FF00);
    EXPECT_EQ(sheet.GetFontTypeStyleSheet()->GetStyle(TWebRapStyleDefTypes::Punt)->Color(), 0x00FF00);

    // A chosen font goes into the current definition, whose font event fires with its index.
    TWebRapStyleDef* punt = sheet.GetFontTypeStyleSheet()->GetStyle(TWebRapStyleDefTypes::Punt);
    QList<int> gemeld;
    // Keeps the index of the style for which the event fires, to count the calls and to check the
    // kind.
    punt->OnFontDefChange = [&](TWebRapStyleDefTypes kind, const TWebRapFontDef*) { gemeld << int(kind); };
    // Starting from the sample's own font and turning its bold around makes this a real change,
    // whatever the default font is.
    QFont vet = frame.StyleDefs->PSample->font();
    vet.setBold(!vet.bold());
    frame.StyleDefs->KiesLettertype(vet, 0x0000FF);
    EXPECT_EQ(punt->FontDef()->HasStyle(TWebRapFontDefStyle::fdsBold), vet.bold());
    EXPECT_EQ(punt->FontDef()->Color(), 0x0000FF);
    EXPECT_EQ(frame.StyleDefs->PSample->font().bold(), vet.bold());
    // Font and colour were passed in one call, and the event fired once for the two.
    EXPECT_EQ(gemeld, QList<int>{int(TWebRapStyleDefTypes::Punt)});
    // The same font and colour again are no change, so the event stays silent and the count
    // remains 1.
    frame.StyleDefs->KiesLettertype(vet, 0x0000FF);
    EXPECT_EQ(gemeld.size(), 1);
}

TEST_F(StylesheetTest, TheStoredBlobReadsBackAsShown)
{
    auto* form = OpenFromMenu<TWebRapStyleSheetForm>();
    ASSERT_NE(form, nullptr);
    // The frame edits the current row, so the cursor goes to STD before the first click.
    ASSERT_TRUE(form->CDSStyleSheet->Locate(S("RSS_CODE"), S("STD")));
    TWebRapColumnRowSettingsFrame& kolom = *form->Frame->ColumnRow;
    // A click toggles, so it is done only if the total is still off.
    if (!kolom.Box("CBTotalTotal")->isChecked())
        kolom.Box("CBTotalTotal")->click();
    // The click on the frame put the dataset in edit state and filled RSS_VERANDERDOP, before
    // anything was posted.
    EXPECT_EQ(form->CDSStyleSheet->State(), dsEdit);
    EXPECT_FALSE(form->CDSStyleSheet->FieldByName(S("RSS_VERANDERDOP"))->IsNull());
    // Another value than the 100 that checking the total fills in, so the blob shows that this
    // text was stored.
    kolom.EMax->setText(S("20"));
    form->Frame->CellFormat->SEShortageLevel->setValue(60);
    form->CDSStyleSheet->Post();

    // Reads the blob into a separate style sheet, so the checks see what was stored and not what
    // the frames still hold.
    TWebRapStyleSheet gelezen;
    ASSERT_TRUE(form->CDSStyleSheet->Locate(S("RSS_CODE"), S("STD")));
    gelezen.LoadFromBlobField(form->CDSStyleSheet->FieldByName(S("RSS_STYLESHEET")));
    EXPECT_TRUE(gelezen.GetKolomStyleSheet()->TotaalOverBlokken());
    // Not clicked here: the total forces the block header, and that forced value is stored too.
    EXPECT_TRUE(gelezen.GetKolomStyleSheet()->ShowBlok());
    EXPECT_EQ(gelezen.GetKolomStyleSheet()->AfdrukOp(), S("20"));
    EXPECT_EQ(gelezen.GetopmaakStyleSheet()->GetCellOpmaak()->TekortOnder(), 60);
    // Asks the database itself: Post brought the blob there, and COMPACT still has none.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RAPPORTSTYLESHEET WHERE RSS_STYLESHEET IS NOT NULL")).toInt(), 1);

    // Another row shows its own (empty: default) sheet, the stored one comes back on return.
    ASSERT_TRUE(form->CDSStyleSheet->Locate(S("RSS_CODE"), S("COMPACT")));
    EXPECT_FALSE(kolom.Box("CBTotalTotal")->isChecked());
    ASSERT_TRUE(form->CDSStyleSheet->Locate(S("RSS_CODE"), S("STD")));
    EXPECT_TRUE(kolom.Box("CBTotalTotal")->isChecked());
    EXPECT_EQ(kolom.EMax->text(), S("20"));
    EXPECT_EQ(form->Frame->CellFormat->SEShortageLevel->value(), 60);
}

TEST_F(StylesheetTest, AChangeOnAnEmptyListStartsARow)
{
    // Print templates refer to style sheets, so that reference is emptied before the rows are
    // deleted.
    Exec(S("UPDATE RAPPORTAFDRUKSJABLOON SET RAS_RAPPORTSTYLESHEET_FK = NULL"));
    Exec(S("DELETE FROM RAPPORTSTYLESHEET"));
    auto* form = OpenFromMenu<TWebRapStyleSheetForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSStyleSheet->IsEmpty());
    // With no row to edit, the click has to start one.
    form->Frame->ColumnRow->Box("CBCodeKolom")->click();
    EXPECT_EQ(form->CDSStyleSheet->State(), dsInsert);
    // The new row belongs to the entity the screen was opened for, 1480, without the test filling
    // it in.
    EXPECT_EQ(form->CDSStyleSheet->FieldByName(S("RSS_INSTELLINGSGROEP_FK"))->AsInteger(), 1480);
    form->CDSStyleSheet->FieldByName(S("RSS_CODE"))->SetAsString(S("NIEUW"));
    form->CDSStyleSheet->FieldByName(S("RSS_OMSCHRIJVING"))->SetAsString(S("Nieuw"));
    form->CDSStyleSheet->Post();
    EXPECT_EQ(Rows(S("SELECT RSS_CODE, RSS_INSTELLINGSGROEP_FK FROM RAPPORTSTYLESHEET")), QStringList{S("NIEUW|1480")});
    // The click that started the row is in the stored blob as well, so it was not lost in the step
    // to insert state.
    TWebRapStyleSheet gelezen;
    gelezen.LoadFromBlobField(form->CDSStyleSheet->FieldByName(S("RSS_STYLESHEET")));
    EXPECT_TRUE(gelezen.GetKolomStyleSheet()->CodeKolom());
}
