// The report designer driven through its widgets, and the layout document it
// edits: what it saves renders as the user placed it, and what it does not
// edit comes back unchanged.

#include "Reporttesting.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "report/Preparedreport.h"
#include "report/Reportdocument.h"
#include "report/Reportrender.h"
#include "reportdesigner/Designcanvas.h"
#include "reportdesigner/Reportdesigner.h"
#include "reportview/Reportpreview.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QUndoStack>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Reporttesting;

namespace {

// Gives an empty array both for a file that cannot be opened and for an empty one, so comparisons
// against known contents also fail when the file is missing.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE leaves the function it stands in, so this helper must return void, and a failure
// ends the helper but not the calling test. The QFile closes at the end of the scope, so the bytes
// are on disk before the caller opens the file again.
void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The texts of every page, or the error the engine raised.
QStringList Render(const QByteArray& layout, TDataSet* pupils)
{
    // An engine error becomes a one-element list instead of ending the test, so two layouts can be
    // compared by their error as well as by their pages.
    try {
        TReportRenderer renderer;
        renderer.LoadLayoutFromData(layout);
        if (pupils) {
            // The dataset is shared by all renderings of a test and may have been left at its end
            // by an earlier one, so it is put back on the first row before it is bound.
            pupils->First();
            renderer.SetDataSet(S("Leerlingen"), pupils);
        }
        const TPreparedReport report = renderer.Prepare();
        QStringList texts;
        for (int p = 0; p < report.PageCount(); ++p)
            texts << report.PageTexts(p).join(QLatin1Char('|'));
        return texts;
    } catch (const std::exception& e) {
        // The prefix is what EveryFixtureLayoutSavedUnchangedRendersTheSamePdfText looks for to
        // tell a refused layout from a printed one; change both together.
        return {S("FOUT: ") + QString::fromUtf8(e.what())};
    }
}

// Unlike Render this catches nothing and needs a dataset, so a layout the engine refuses throws
// out of it. Callers pass only layouts that prepare. It returns the text read back from the PDF,
// not the file's bytes.
QString PdfOf(const QByteArray& layout, TDataSet* pupils, const QString& fileName)
{
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(layout);
    pupils->First();
    renderer.SetDataSet(S("Leerlingen"), pupils);
    Preparedreport::ExportToPDF(renderer.Prepare(), fileName);
    return PdfText(fileName);
}

// The prepared item of a text on the first page.
const TPreparedItem* FindText(const TPreparedReport& report, const QString& text)
{
    // The report must have at least one page, and the text must match the whole item, not a part
    // of it. The pointer returned points into the report, so the report has to outlive it; null
    // means no such text.
    for (const TPreparedItem& item : report.Pages.front().Items)
        if (item.Kind == TPreparedItemKind::ikText && item.Text == text)
            return &item;
    return nullptr;
}

// Sends one mouse event straight to the widget and returns when it has been handled. The buttons
// argument is the state after the event: the left button for a press and for moves while dragging,
// none for the release.
void Mouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    // Qt expects a move to name no button as its cause, while press and release name the left one;
    // the held buttons travel separately in the last but one argument.
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Delivers only the key press, straight to the widget, so the result does not depend on which
// window the desktop has made active.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Four bytes, lowest first, whatever the byte order of the machine: 3 becomes 03 00 00 00. The
// container helpers below build their headers and sizes from it.
QByteArray Int32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// A report definition: parameters, the layout, options (stand-in bytes).
QByteArray Container(const QByteArray& layout)
{
    // The second number is the count of blocks that follow, here three. Each block is its own
    // number, the size of its contents and the contents, so the sizes must be taken from the final
    // bytes.
    QByteArray bytes = Int32(2) + Int32(3);
    const QByteArray params = Int32(1) + Int32(0);
    // The length is given because the bytes contain zeros, at which the constructor without a
    // length would stop. 4 bytes, 6 letters and the closing byte make 11, a number the container
    // test counts on for its tail.
    const QByteArray options = QByteArray("\x01\x00\x00\x00opties\xff", 11);
    bytes += Int32(1) + Int32(qint32(params.size())) + params;
    bytes += Int32(4) + Int32(qint32(layout.size())) + layout;
    bytes += Int32(5) + Int32(qint32(options.size())) + options;
    return bytes;
}

// Mixes what the designer edits (a page, a band, a memo) with things it must only carry along: a
// comment, the Datasets element, a chart with a child element, and attributes such as
// Toekomst.Stijl and OutlineText. Several tests look up Memo1 and Chart1 by name and expect these
// values.
const char* cKnownAndUnknown = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9" ScriptLanguage="PascalScript" ReportOptions.Author="School">
  <Datasets><item DataSetName="Leerlingen"/></Datasets>
  <!-- ontworpen op school -->
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10" MirrorMargins="True">
    <TfrxMasterData Name="MasterData1" Top="40" Height="20" Width="718" DataSetName="Leerlingen" OutlineText="x">
      <TfrxMemoView Name="Memo1" Left="10" Top="0" Width="200" Height="18" Text="[Leerlingen.&#34;NAAM&#34;]" Toekomst.Stijl="7" Font.Name="Arial"/>
      <TfrxChartView Name="Chart1" Left="300" Top="0" Width="100" Height="18"><Series Kind="Bar"/></TfrxChartView>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)";

// Googletest builds a new fixture for each test, so files, rows and scripted dialogs do not leak
// from one test into the next. Designers are locals of the test bodies and so are gone before the
// dataset they were given is destroyed.
class ReportDesigner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works with paths in a
        // directory that could not be made.
        ASSERT_TRUE(FDir.isValid());
        FPupils = MakePupils(2);
    }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    // The directory and its contents are removed when the fixture is destroyed.
    QTemporaryDir FDir;
    std::unique_ptr<TDataSet> FPupils;
    TScriptedDialogs FDialogs;
};

} // namespace

TEST_F(ReportDesigner, AFieldDroppedOnANewBandMovesResizesUndoesAndPrintsWhereItWasPut)
{
    TReportDesignerForm designer;
    designer.resize(1200, 900);
    designer.show();
    // The designer gets a plain pointer; the fixture keeps owning the dataset, which must stay
    // alive as long as the designer uses it.
    designer.SetDesignData({{{S("Leerlingen"), FPupils.get()}}, {}, {}, {}});
    TDesignCanvas* canvas = designer.Canvas();

    // The band takes the bound dataset; the field comes from the data tree.
    TReportXmlNode* band = designer.AddBand(int(TReportBandType::btMasterData));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Attribute(S("DataSetName")), S("Leerlingen"));
    QTreeWidgetItem* field = designer.DataTree()->FindExpression(S("Leerlingen.\"NAAM\""));
    ASSERT_NE(field, nullptr);
    const QRectF bandRect = canvas->BandRect(band);
    // The drop point lies 2 units inside the band's corner, yet Left must come out as 0: a dropped
    // memo is put on the grid and not exactly at the pointer.
    TReportXmlNode* memo = canvas->AddMemoAt(bandRect.topLeft() + QPointF(2, 2),
                                             QLatin1Char('[') + TDesignDataTree::Expression(field) + QLatin1Char(']'));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Parent(), band);
    EXPECT_DOUBLE_EQ(memo->Number(S("Left")), 0);

    // Dragged 10 grid steps right (2 mm each) with the mouse.
    const double step = canvas->GridSize();
    const QPoint from = canvas->ObjectRect(memo).center().toPoint();
    // Mouse positions are whole pixels, so the distance is rounded to the nearest one. Left must
    // still be ten steps within 0.01, which holds only if the drag ends on the grid and not where
    // the pointer stopped.
    const QPoint to = from + QPoint(int(std::lround(10 * step)), 0);
    Mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The move comes in two parts, halfway and then to the end, so the canvas handles a drag in
    // progress. Together they must count as one undo step, as the undo counts below show.
    Mouse(canvas, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_NEAR(memo->Number(S("Left")), 10 * step, 0.01);
    // Made wider by two grid steps with Shift+Right, one step down with Down.
    const double width = memo->Number(S("Width"));
    canvas->setFocus();
    Key(canvas, Qt::Key_Right, Qt::ShiftModifier);
    Key(canvas, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NEAR(memo->Number(S("Width")), width + 2 * step, 0.01);

    // Undo takes the last step back, redo makes it again.
    designer.UndoStack()->undo();
    // The memo is looked up by name again after undo and redo, since a node pointer from before is
    // not to be relied on once the document has been put back.
    memo = designer.Document().FindByName(S("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_NEAR(memo->Number(S("Width")), width + step, 0.01);
    // Three steps exist by now: the drag and two key presses. The first undo above left the width
    // one step wider; these two take back the other resize and then the drag, so Left is 0 again.
    designer.UndoStack()->undo();
    designer.UndoStack()->undo();
    memo = designer.Document().FindByName(S("Memo1"));
    EXPECT_NEAR(memo->Number(S("Left")), 0, 0.01);
    designer.UndoStack()->redo();
    designer.UndoStack()->redo();
    designer.UndoStack()->redo();
    memo = designer.Document().FindByName(S("Memo1"));
    EXPECT_NEAR(memo->Number(S("Left")), 10 * step, 0.01);
    EXPECT_NEAR(memo->Number(S("Width")), width + 2 * step, 0.01);
    // The selection must also point at the node now in the document, not at one from before the
    // undo, or the next edit would work on a node that is no longer shown.
    EXPECT_EQ(designer.Canvas()->SelectedObjects(), QList<TReportXmlNode*>{memo});

    // Saved, the layout prints the field's values at the new place.
    const QString file = Path(S("klaslijst.fr3"));
    ASSERT_TRUE(designer.SaveAs(file));
    EXPECT_FALSE(designer.Modified());
    const QByteArray saved = ReadAll(file);
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(saved);
    FPupils->First();
    renderer.SetDataSet(S("Leerlingen"), FPupils.get());
    const TPreparedReport report = renderer.Prepare();
    const TPreparedItem* first = FindText(report, S("Naam1A01"));
    ASSERT_NE(first, nullptr);
    // The item's position is on paper: the 10 mm left margin of a new page plus the memo's offset
    // within its band.
    EXPECT_NEAR(first->Rect.left(), TReportLayout::MMToUnits(10) + 10 * step, 0.01);
    EXPECT_NEAR(first->Rect.width(), width + 2 * step, 0.01);
    const QString pdf = PdfOf(saved, FPupils.get(), Path(S("klaslijst.pdf")));
    EXPECT_TRUE(pdf.contains(S("Naam1A01")));
    EXPECT_TRUE(pdf.contains(S("Naam2A02")));
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(ReportDesigner, EveryFixtureLayoutSavedUnchangedRendersTheSamePdfText)
{
    const QStringList fixtures = QDir(Testpaths::Path(Testpaths::DataDir)).entryList({S("*.xml")}, QDir::Files);
    // Without a lower bound an empty or wrong directory would let the loop run zero times and the
    // test pass without checking anything.
    ASSERT_GE(fixtures.size(), 5);
    for (const QString& name : fixtures) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray original = ReadAll(DataFile(name));
        TReportDocument doc;
        doc.LoadFromFile(DataFile(name));
        const QByteArray saved = doc.SaveToData();
        // Layouts the engine refuses count too: saving must not change the error it gives.
        EXPECT_EQ(Render(saved, FPupils.get()), Render(original, FPupils.get()));
        // PdfOf would throw for a refused layout, so these stop here, after their errors have been
        // compared.
        if (Render(original, FPupils.get()).front().startsWith(S("FOUT")))
            continue;
        EXPECT_EQ(PdfOf(saved, FPupils.get(), Path(name + S(".saved.pdf"))),
                  PdfOf(original, FPupils.get(), Path(name + S(".pdf"))));
        // A second round gives the same bytes.
        TReportDocument again;
        // The first save may write the XML differently from the fixture, but from then on it must
        // be stable: loading and saving its own output gives identical bytes.
        again.LoadFromData(saved);
        EXPECT_EQ(again.SaveToData(), saved);
    }
}

TEST_F(ReportDesigner, UnknownPropertiesObjectsAndCommentsSurviveAnEdit)
{
    const QString file = Path(S("onbekend.fr3"));
    WriteAll(file, cKnownAndUnknown);
    TReportDesignerForm designer;
    designer.OpenFile(file);
    TReportXmlNode* memo = designer.Document().FindByName(S("Memo1"));
    ASSERT_NE(memo, nullptr);
    designer.Canvas()->SelectObjects({memo});
    // The inspector takes millimetres while the layout stores units, so typing 20 must give
    // MMToUnits(20) in the file, as the check after rereading expects.
    ASSERT_TRUE(designer.SetProperty(S("Left"), S("20")));
    // Save asks for no name: it writes back to the file that was opened.
    ASSERT_TRUE(designer.Save());

    // The checks read the file with a new document, so they show what was written and not what the
    // designer still holds in memory.
    TReportDocument reread;
    reread.LoadFromFile(file);
    const TReportXmlNode* m = reread.FindByName(S("Memo1"));
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->Number(S("Left")), TReportLayout::MMToUnits(20), 0.001);
    EXPECT_EQ(m->Attribute(S("Toekomst.Stijl")), S("7"));
    const TReportXmlNode* chart = reread.FindByName(S("Chart1"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Name(), S("TfrxChartView"));
    ASSERT_EQ(chart->Elements().size(), 1);
    EXPECT_EQ(chart->Elements().front()->Attribute(S("Kind")), S("Bar"));
    EXPECT_EQ(reread.Root()->Attribute(S("ReportOptions.Author")), S("School"));
    EXPECT_EQ(reread.Pages().front()->Attribute(S("MirrorMargins")), S("True"));
    EXPECT_EQ(reread.Bands(reread.Pages().front()).front()->Attribute(S("OutlineText")), S("x"));
    // The comment and the Datasets element are looked for in the text of the file itself, as they
    // are neither bands nor objects that can be found by name.
    EXPECT_TRUE(QString::fromUtf8(ReadAll(file)).contains(S("<!-- ontworpen op school -->")));
    EXPECT_TRUE(QString::fromUtf8(ReadAll(file)).contains(S("<Datasets>")));
}

TEST_F(ReportDesigner, AReportDefinitionKeepsItsOtherBlocksAndAnEmptyOneOpensAsANewLayout)
{
    const QByteArray layout = cKnownAndUnknown;
    const QByteArray container = Container(layout);
    TReportDocument doc;
    doc.LoadFromData(container);
    EXPECT_TRUE(doc.InContainer());
    // The new text has another length, so the size in front of the layout block must be written
    // anew while the blocks around it stay as they are.
    doc.FindByName(S("Memo1"))->SetAttribute(S("Text"), S("Anders"));
    const QByteArray saved = doc.SaveToData();
    // The blocks before and after the layout are the same bytes.
    EXPECT_EQ(saved.left(8 + 8 + 8), container.left(8 + 8 + 8));
    // The options block closes the container: 8 bytes of number and size and 11 of contents, so
    // the last 19 bytes must match.
    EXPECT_EQ(saved.right(8 + 11), container.right(8 + 11));
    const QByteArray block = Reportlayout::ExtractLayoutBlock(saved);
    TReportLoadLog log;
    // Read back with the engine's own loader and not with the document class, so the edit is shown
    // to reach what is printed. Memo1 is the first object of the first band.
    EXPECT_EQ(Reportlayout::LoadFromData(block, log)->Pages.front().Bands.front().Objects.front().Text, S("Anders"));

    // A definition whose layout is still empty: a new layout goes into it.
    TReportDocument fresh;
    // The layout block is there with size 0. The document then supplies one page of its own, to
    // which the title band below is added.
    fresh.LoadFromData(Container(QByteArray()));
    EXPECT_TRUE(fresh.InContainer());
    ASSERT_EQ(fresh.Pages().size(), 1);
    fresh.AddBand(fresh.Pages().front(), TReportBandType::btReportTitle);
    TReportLoadLog freshLog;
    EXPECT_EQ(Reportlayout::LoadFromData(fresh.SaveToData(), freshLog)->Pages.front().Bands.size(), 1u);

    // What is no layout is refused and the document keeps what it had.
    EXPECT_THROW(doc.LoadFromData(QByteArray("geen lay-out hier")), EReportLayoutError);
    EXPECT_EQ(doc.FindByName(S("Memo1"))->Attribute(S("Text")), S("Anders"));
}

TEST_F(ReportDesigner, ClosingWithoutSavingLeavesTheFileAndItsTimeAlone)
{
    const QString file = Path(S("ongewijzigd.fr3"));
    WriteAll(file, cKnownAndUnknown);
    // Three days back, so that even a save with identical contents would show as a different time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        // Setting a file time needs an open file, and ReadWrite opens it without emptying it. The
        // block closes it again before the time is read.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // The time is read back instead of using the value set, because a file system may store it
    // less precisely.
    const QDateTime before = QFileInfo(file).lastModified();
    {
        // The designer lives in its own block, so the file is compared only after it has been
        // destroyed, and a write while closing down would be noticed too.
        TReportDesignerForm designer;
        designer.OpenFile(file);
        designer.show();
        designer.Canvas()->SelectObjects({designer.Document().FindByName(S("Memo1"))});
        designer.Canvas()->MoveSelection(30, 0);
        EXPECT_TRUE(designer.Modified());
        // Cancel keeps the window open, No closes it without saving.
        FDialogs.ExpectQuestion(mrCancel, S("gewijzigd"));
        EXPECT_FALSE(designer.close());
        EXPECT_TRUE(designer.isVisible());
        FDialogs.ExpectQuestion(mrNo, S("gewijzigd"));
        EXPECT_TRUE(designer.close());
        EXPECT_FALSE(designer.Saved());
    }
    EXPECT_EQ(ReadAll(file), QByteArray(cKnownAndUnknown));
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
    EXPECT_EQ(FDialogs.Verify(), "");
}

// Layouts from elsewhere: two bands of one name, and UTF-8 with a few bytes
// of a code page. The designer opens both; the preview of the first refuses
// it in Dutch naming the band (instead of recursing until the stack is
// gone), the second previews its texts as read; saved unchanged, each keeps
// every text as it was read.
TEST_F(ReportDesigner, OutsideLayoutsOpenPreviewAndSaveWithTheirTextsAsRead)
{
    // One row per layout. PreviewError decides which branch is taken; Texts are compared with the
    // preview's first page when there is one, and with the memos of the saved file in both cases.
    struct TCase
    {
        const char* Fixture;
        const char* PreviewError; // empty: previews
        QStringList Texts;        // of the first page, or of the memos
    };
    const TCase cases[] = {
        {"dubbele_namen.xml", "De lay-out heeft meer dan één band met dezelfde naam: Child1. Geef elke band een eigen naam.",
         {S("Rij [Line#]"), S("Eerste vervolg"), S("Tweede vervolg"), S("Naamgenoot")}},
        {"gemengd.xml", "", {S("Leerlingenlijst Hénin € 12 Œuvre"), S("Printer: éè €")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Fixture);
        const QString file = Path(QString::fromUtf8(c.Fixture));
        ASSERT_TRUE(QFile::copy(DataFile(QString::fromUtf8(c.Fixture)), file));
        // QFile::copy takes over the permissions of the source, so a copy of a read-only fixture
        // could not be saved over further down.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TReportDesignerForm designer;
        designer.OpenFile(file);
        // The stray bytes are named where the designer reports.
        const auto* status = designer.findChild<QLabel*>(S("LStatus"));
        ASSERT_NE(status, nullptr);
        // The condition is true for an empty PreviewError, so the message about stray bytes must
        // appear for gemengd.xml and must be absent for dubbele_namen.xml.
        EXPECT_EQ(status->text().contains(S("regel 2, 6 bevat tekens die geen UTF-8 zijn")), !*c.PreviewError)
            << status->text().toStdString();
        TReportPreviewForm* preview = designer.Preview();
        if (*c.PreviewError) {
            EXPECT_EQ(preview, nullptr);
            // Fatal, because Last() on the next line needs at least one dialog to have been shown.
            ASSERT_GT(FDialogs.Count(), 0);
            EXPECT_EQ(FDialogs.Last().Text, QString::fromUtf8(c.PreviewError));
        } else {
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->Report().PageTexts(0), c.Texts);
            preview->close();
        }
        ASSERT_TRUE(designer.SaveAs(file));
        const QByteArray saved = ReadAll(file);
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder works only when its result is turned into a QString, so this assignment must
        // come before hasError() is asked. Together they show that the saved file is valid UTF-8
        // even where the original was not.
        const QString text = utf8(saved);
        EXPECT_FALSE(utf8.hasError());
        TReportDocument doc;
        doc.LoadFromData(saved);
        // Collects the text of every object in document order. For the layout whose preview is
        // refused this is the only check that its texts were kept.
        QStringList memos;
        for (TReportXmlNode* page : doc.Pages())
            for (TReportXmlNode* band : doc.Bands(page))
                for (TReportXmlNode* o : doc.Objects(band))
                    memos << o->Attribute(S("Text"));
        EXPECT_EQ(memos, c.Texts);
        if (!*c.PreviewError) {
            EXPECT_EQ(doc.Root()->Attribute(S("PrintOptions.Printer")), S("HP LaserJet 2ème étage"));
        }
        // Saved again, nothing changes.
        TReportDocument again;
        again.LoadFromData(saved);
        EXPECT_EQ(again.SaveToData(), saved);
    }
    EXPECT_EQ(FDialogs.Verify(), "");
}

// What the engine reads beyond bands and objects, edited in the designer:
// highlight conditions, the layout's variables and script, a stored
// picture. Each change undoes and redoes, and the saved layout prints it.
TEST_F(ReportDesigner, HighlightsVariablesScriptAndPicturesAreEditedUndoneAndSaved)
{
    TReportDesignerForm designer;
    designer.SetDesignData({{{S("Leerlingen"), FPupils.get()}}, {}, {}, {}});
    TReportXmlNode* band = designer.AddBand(int(TReportBandType::btReportTitle));
    ASSERT_NE(band, nullptr);
    TDesignCanvas* canvas = designer.Canvas();
    // The text needs both the variable and the script set further down: Titel gives Klaslijst and
    // Dubbel(21) gives 42, so the memo must print "Klaslijst 42".
    canvas->AddMemoAt(canvas->BandRect(band).topLeft() + QPointF(2, 2), S("[Titel] [Dubbel(21)]"));
    TReportXmlNode* picture = designer.Document().AddObject(band, TReportObjectType::otPicture);
    // The name is kept instead of the pointer, as the picture has to be found again after undo and
    // redo.
    const QString pictureName = picture->Attribute(S("Name"));
    // Counted after the band, memo and picture are in place, so that the check below concerns only
    // the edits that follow.
    const int steps = designer.UndoStack()->count();

    // The text forms of the editors read back.
    const QList<TReportVariable> variables = Reportdesigner::ParseVariables(S("Titel = 'Klaslijst'\n\n  Jaar = 2024 + 1 "));
    ASSERT_EQ(variables.size(), 2);
    EXPECT_EQ(variables.at(1).Name, S("Jaar"));
    EXPECT_EQ(variables.at(1).Expression, S("2024 + 1"));
    EXPECT_EQ(Reportdesigner::ParseVariables(Reportdesigner::VariablesText(variables)).at(0).Expression, S("'Klaslijst'"));
    EXPECT_THROW(Reportdesigner::ParseVariables(S("geen toewijzing")), Exception);
    // A line reads as condition, font colour and fill colour, separated by bars. Colours may be
    // names, but are written back as numbers: yellow returns as #ffff00.
    const QList<TReportHighlight> highlights =
        Reportdesigner::ParseHighlights(S("<Titel> = 'Klaslijst' | #ff0000 | yellow"), TReportFont());
    ASSERT_EQ(highlights.size(), 1);
    EXPECT_EQ(highlights.front().Font.Color, QColor(255, 0, 0));
    EXPECT_EQ(highlights.front().FillColor, QColor(Qt::yellow));
    EXPECT_EQ(Reportdesigner::HighlightsText(highlights), S("<Titel> = 'Klaslijst' | #ff0000 | #ffff00"));
    EXPECT_THROW(Reportdesigner::ParseHighlights(S("True | groenig"), TReportFont()), Exception);

    designer.SetLayoutVariables(variables);
    designer.SetLayoutScript(S("function Dubbel(X: Integer): Integer;\nbegin\n  Result := X * 2;\nend;\n\nbegin\nend."));
    designer.SetHighlights(designer.Document().FindByName(S("Memo1")), highlights);
    const QString png = Path(S("logo.png"));
    // One solid colour in a format without loss, so a single pixel of the printed picture is
    // enough to recognise it.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(QColor(0, 128, 255));
    ASSERT_TRUE(logo.save(png));
    ASSERT_TRUE(designer.LoadPicture(designer.Document().FindByName(pictureName), png));
    // The name ends in .png but the contents are plain text, so the refusal must come from reading
    // the file and not from its extension.
    const QString notImage = Path(S("geen.png"));
    WriteAll(notImage, "geen afbeelding");
    EXPECT_FALSE(designer.LoadPicture(designer.Document().FindByName(pictureName), notImage));
    EXPECT_EQ(FDialogs.Last().Text, S("'") + notImage + S("' is geen afbeelding die gelezen kan worden."));
    // Variables, script, highlights and picture make one step each; the refused picture must add
    // none, or undo would have a step that does nothing.
    EXPECT_EQ(designer.UndoStack()->count(), steps + 4);

    // Each step undoes and redoes.
    for (int k = 0; k < 4; ++k)
        designer.UndoStack()->undo();
    EXPECT_TRUE(designer.Document().Variables().isEmpty());
    EXPECT_TRUE(designer.Document().ScriptText().isEmpty());
    EXPECT_TRUE(designer.Document().Highlights(designer.Document().FindByName(S("Memo1"))).isEmpty());
    EXPECT_TRUE(designer.Document().Picture(designer.Document().FindByName(pictureName)).isEmpty());
    for (int k = 0; k < 4; ++k)
        designer.UndoStack()->redo();
    EXPECT_EQ(designer.Document().Variables().size(), 2);
    EXPECT_EQ(designer.Document().Highlights(designer.Document().FindByName(S("Memo1"))).size(), 1);

    // Saved and printed: the variable, the script's function, the
    // highlight's colours and the picture.
    const QString file = Path(S("markeringen.fr3"));
    ASSERT_TRUE(designer.SaveAs(file));
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(ReadAll(file));
    const TPreparedReport report = renderer.Prepare();
    const TPreparedItem* memo = FindText(report, S("Klaslijst 42"));
    ASSERT_NE(memo, nullptr) << report.PageTexts(0).join(QLatin1Char('|')).toStdString();
    // The condition compares Titel with 'Klaslijst' and is therefore true while printing, so the
    // memo takes the highlight's colours instead of its own.
    EXPECT_EQ(memo->Font.Color, QColor(255, 0, 0));
    EXPECT_EQ(memo->FillColor, QColor(Qt::yellow));
    bool pictured = false;
    for (const TPreparedItem& item : report.Pages.front().Items)
        pictured = pictured || (item.Kind == TPreparedItemKind::ikImage && item.Image.pixelColor(1, 1) == QColor(0, 128, 255));
    EXPECT_TRUE(pictured);
    EXPECT_EQ(FDialogs.Verify(), "");
}

// The menu's editors, driven as a user does: the variables and the
// highlights of the selected memo typed into the text editor; a line that
// does not read is refused in Dutch and changes nothing.
TEST_F(ReportDesigner, TheMenuEditorsSetVariablesAndHighlights)
{
    TReportDesignerForm designer;
    designer.resize(1200, 900);
    designer.show();
    TReportXmlNode* band = designer.AddBand(int(TReportBandType::btReportTitle));
    TDesignCanvas* canvas = designer.Canvas();
    TReportXmlNode* memo = canvas->AddMemoAt(canvas->BandRect(band).topLeft() + QPointF(2, 2), S("[Titel]"));
    ASSERT_NE(memo, nullptr);
    // Must be called before the action is triggered: the trigger does not return until the modal
    // editor closes, so the timer fires inside the dialog's own event loop. The text is captured
    // by value because the inner function runs after this one has returned.
    const auto typeInEditor = [](const QString& text) {
        QTimer::singleShot(0, [text] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QPlainTextEdit*>(S("MText"));
            ASSERT_NE(edit, nullptr);
            edit->setPlainText(text);
            dialog->accept();
        });
    };
    typeInEditor(S("Titel = 'Attest'"));
    designer.Action(S("AEditVariables"))->trigger();
    ASSERT_EQ(designer.Document().Variables().size(), 1);
    EXPECT_EQ(designer.Document().Variables().front().Expression, S("'Attest'"));

    canvas->SelectObjects({designer.Document().FindByName(S("Memo1"))});
    typeInEditor(S("<Titel> = 'Attest' | #0000ff"));
    designer.Action(S("AEditHighlights"))->trigger();
    const QList<TReportHighlight> highlights = designer.Document().Highlights(designer.Document().FindByName(S("Memo1")));
    ASSERT_EQ(highlights.size(), 1);
    EXPECT_EQ(highlights.front().Font.Color, QColor(0, 0, 255));
    // The line gives a font colour and no third part, so the highlight must leave the memo's
    // background alone instead of painting it in some default.
    EXPECT_FALSE(highlights.front().ApplyFill);

    // The refused line must leave both the undo history and the one variable already set as they
    // were.
    const int steps = designer.UndoStack()->count();
    typeInEditor(S("geen toewijzing"));
    designer.Action(S("AEditVariables"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Regel 1 van de variabelen is geen 'naam = expressie': geen toewijzing"));
    EXPECT_EQ(designer.UndoStack()->count(), steps);
    EXPECT_EQ(designer.Document().Variables().size(), 1);

    // Nothing has been saved in this test, so the report is prepared from the document as it
    // stands in the designer.
    const TPreparedReport report = designer.PrepareReport();
    const TPreparedItem* item = FindText(report, S("Attest"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Font.Color, QColor(0, 0, 255));
}

// A container without a layout gets one added once: saved again, nothing
// changes. Bytes that only start like a container (a block count no
// container has) are no layout at all.
TEST_F(ReportDesigner, AContainerGetsItsLayoutBlockOnce)
{
    const QByteArray options = QByteArray("\x01\x00\x00\x00opties", 10);
    // Header, a count of one, and a single block numbered 5; no block 4, the number under which
    // Container() puts the layout.
    const QByteArray container = Int32(1) + Int32(1) + Int32(5) + Int32(qint32(options.size())) + options;
    TReportDocument doc;
    doc.LoadFromData(container);
    const QByteArray saved = doc.SaveToData();
    // The first number stays 1 and the count goes from one to two. Loaded again, the layout block
    // is found, so no third one is added.
    EXPECT_TRUE(saved.startsWith(Int32(1) + Int32(2)));
    TReportDocument again;
    again.LoadFromData(saved);
    EXPECT_EQ(again.SaveToData(), saved);

    // Bytes after the last block stay after the layout block added.
    TReportDocument trailing;
    // One byte beyond the counted blocks. The new layout block has to go in front of it, since a
    // reader that follows the sizes would otherwise take the stray byte for the start of a block.
    trailing.LoadFromData(container + "!");
    const QByteArray withLayout = trailing.SaveToData();
    EXPECT_TRUE(withLayout.endsWith("</TfrxReport>\n!")) << withLayout.right(20).toStdString();
    TReportDocument reread;
    reread.LoadFromData(withLayout);
    EXPECT_EQ(reread.SaveToData(), withLayout);

    // Text between elements keeps a carriage return it holds as a reference.
    TReportDocument text;
    // XML readers turn a bare carriage return into a line feed, so it survives only when written
    // as a reference. The line feed needs none, hence a&#13; followed by a real line break in the
    // saved text.
    text.LoadFromData("<TfrxReport>a&#13;&#10;b<TfrxReportPage Name=\"P\"/></TfrxReport>");
    const QByteArray textSaved = text.SaveToData();
    EXPECT_TRUE(textSaved.contains("a&#13;\nb")) << textSaved.toStdString();
    TReportDocument textAgain;
    textAgain.LoadFromData(textSaved);
    EXPECT_EQ(textAgain.SaveToData(), textSaved);

    TReportDocument garbage;
    // The four letters xRep stand where the count belongs and read as 1885688440 blocks. The page
    // element further on must not make the document accept it.
    EXPECT_THROW(garbage.LoadFromData(Int32(1) + QByteArray("xReport><TfrxReportPage/>")), EReportLayoutError);
}

TEST_F(ReportDesigner, EditRunsModallyAndTheDataFileRequestFillsTreeAndPreview)
{
    // A report-card form reads its rows under the data name "punten".
    const QString file = Path(S("Rapport-R1.arf"));
    QByteArray layout = cKnownAndUnknown;
    // Replaces the name both in the band's DataSetName and in the memo's expression, and does so
    // before Container() measures the layout, so the size stays right.
    layout.replace("Leerlingen", "punten");
    WriteAll(file, Container(layout));
    QStringList asked;
    TReport report(file);
    // The report passes a data name and the handler writes the rows to the file named by the
    // second argument. Names it does not know are left without data, but are still recorded in the
    // list.
    report.OnGetReportDataFile = [&](const QString& name, QString& fileName) {
        asked << name;
        if (name.compare(S("punten"), Qt::CaseInsensitive) != 0)
            return;
        FPupils->SaveToFile(fileName);
    };
    bool checked = false;
    // Queued before Edit() because that call blocks until the designer closes. The function
    // captures the test's locals by reference, which works as they outlive the call.
    QTimer::singleShot(0, [&] {
        auto* designer = dynamic_cast<TReportDesignerForm*>(QApplication::activeModalWidget());
        ASSERT_NE(designer, nullptr);
        EXPECT_TRUE(report.Designing());
        EXPECT_NE(designer->DataTree()->FindExpression(S("punten.\"VOORNAAM\"")), nullptr);
        const TPreparedReport prepared = designer->PrepareReport();
        EXPECT_TRUE(prepared.PageTexts(0).contains(S("Naam1B02")));
        TReportPreviewForm* preview = designer->Preview();
        ASSERT_NE(preview, nullptr);
        EXPECT_GE(preview->PageCount(), 1);
        preview->close();
        designer->close();
        // Reached only if no ASSERT has left the function earlier, so the flag proves that the
        // checks ran to the end.
        checked = true;
    });
    // Edit returns false because the designer is closed without saving.
    EXPECT_FALSE(report.Edit());
    EXPECT_TRUE(checked);
    EXPECT_FALSE(report.Designing());
    // The tree, the prepared report and the preview all use the data, yet it may be asked for only
    // once.
    EXPECT_EQ(asked, QStringList{S("punten")});
}

TEST_F(ReportDesigner, SelectionsShareProperties_CopyPasteAlignAndBands)
{
    TReportDesignerForm designer;
    designer.SetDesignData({{{S("Leerlingen"), FPupils.get()}}, {}, {}, {}});
    designer.AddBand(int(TReportBandType::btReportTitle));
    TReportXmlNode* data = designer.AddBand(int(TReportBandType::btMasterData));
    TDesignCanvas* canvas = designer.Canvas();
    TReportXmlNode* a = canvas->AddMemoAt(canvas->BandRect(data).topLeft() + QPointF(5, 2), S("[Leerlingen.\"NAAM\"]"));
    TReportXmlNode* b = canvas->AddMemoAt(canvas->BandRect(data).topLeft() + QPointF(300, 2), S("x"));
    ASSERT_TRUE(a && b);

    // Two memos: the inspector offers their shared properties, one change
    // sets both.
    canvas->SelectObjects({a, b});
    // Lets pending events run, so the inspector has taken up the new selection before its values
    // are read.
    QCoreApplication::processEvents();
    // Both memos are not bold, so the shared value is shown; their Left values differ, so that
    // property reads as empty.
    EXPECT_TRUE(designer.PropertyText(S("@Bold")) == S("False"));
    EXPECT_TRUE(designer.PropertyText(S("Left")).isEmpty());
    ASSERT_TRUE(designer.SetProperty(S("@Bold"), S("True")));
    // @Bold is no attribute of the layout: it is written into Font.Style, where bold alone reads
    // as 1.
    EXPECT_EQ(a->Attribute(S("Font.Style")), S("1"));
    EXPECT_EQ(b->Attribute(S("Font.Style")), S("1"));
    // A value that is no number is refused and changes nothing.
    EXPECT_FALSE(designer.SetProperty(S("Width"), S("breed")));
    a = designer.Document().FindByName(S("Memo1"));
    b = designer.Document().FindByName(S("Memo2"));
    EXPECT_EQ(FDialogs.Last().Text, S("'breed' is geen geldige waarde voor Breedte (mm)."));

    // Aligned to the first selected.
    b->SetNumber(S("Top"), 4);
    // The order matters: a comes first and stays where it is, b moves to it.
    canvas->SelectObjects({a, b});
    designer.AlignSelection(S("top"));
    b = designer.Document().FindByName(S("Memo2"));
    EXPECT_DOUBLE_EQ(b->Number(S("Top")), a->Number(S("Top")));

    // Copied and pasted into the title band: new names, same text.
    canvas->SelectObjects({designer.Document().FindByName(S("Memo1"))});
    designer.CopySelection();
    // The selected band is where Paste puts the copy. Without this it would not be certain to
    // leave the data band it was copied from.
    canvas->SelectBand(designer.Document().FindByName(S("ReportTitle1")));
    designer.Paste();
    ASSERT_EQ(canvas->SelectedObjects().size(), 1);
    TReportXmlNode* copy = canvas->SelectedObjects().front();
    // Memo1 and Memo2 are taken, so the copy gets the next free name, and the pasted object
    // becomes the selection.
    EXPECT_EQ(copy->Attribute(S("Name")), S("Memo3"));
    EXPECT_EQ(copy->Attribute(S("Text")), S("[Leerlingen.\"NAAM\"]"));
    EXPECT_EQ(copy->Parent()->Attribute(S("Name")), S("ReportTitle1"));

    // The data band moves above the title; deleting the copy and undoing
    // brings it back.
    canvas->SelectBand(designer.Document().FindByName(S("MasterData1")));
    designer.MoveBand(-1);
    QList<TReportXmlNode*> bands = designer.Document().Bands(canvas->Page());
    EXPECT_EQ(bands.front()->Attribute(S("Name")), S("MasterData1"));
    canvas->SelectObjects({designer.Document().FindByName(S("Memo3"))});
    designer.DeleteSelection();
    EXPECT_EQ(designer.Document().FindByName(S("Memo3")), nullptr);
    // Takes back only the deletion; the paste is an earlier step and stays, so Memo3 is there
    // again.
    designer.UndoStack()->undo();
    EXPECT_NE(designer.Document().FindByName(S("Memo3")), nullptr);
    EXPECT_EQ(designer.BandList()->count(), 2);
    EXPECT_EQ(FDialogs.Verify(), "");
}
