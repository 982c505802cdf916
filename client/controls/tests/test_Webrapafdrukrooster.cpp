// The web-report print grid and its details frame over a small recipe: the
// layout, the cell captions of both views, selecting rows, dragging periods
// and grading lists onto columns and cells, and editing a column and a cell
// in the details frame.
#include "Frawebrapcelldetails.h"
#include "Webrapafdrukrooster.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapFieldmaps.h"
#include "pupils/WebRapStylesheet.h"
#include "rtl/Datetime.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <memory>

using enum TWebRapVaktype;
using enum TWebRapKOLOMSJABLOONType;
using enum TWebRapPunttype;

namespace {

// Returns the message of an EQumoError, or a marker text when nothing was thrown, so a missing
// error appears as a readable difference. Exceptions of other types pass through and fail the
// test.
QString MessageOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// Sends a single event, by default a press without a release, so a handler has to react to the
// press itself. A double click arrives here without the press that precedes it in real use.
// sendEvent is synchronous, so its effect can be checked on the next line.
void Click(QWidget* w, QEvent::Type type = QEvent::MouseButtonPress)
{
    const QPoint at(2, 2);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Whether the widget accepts the drag, and (when it does) drops it.
bool Drag(QWidget* w, std::shared_ptr<TDragDropBase> object, bool drop = true)
{
    TWebRapDragMimeData mime(std::move(object));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // A refused drag ends here, as a user could not drop it either. With drop set to false the
    // function just asks whether the widget would accept, and the recipe stays as it was.
    if (!enter.isAccepted())
        return false;
    if (drop) {
        QDropEvent dropEvent(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dropEvent);
    }
    return true;
}

// PeriodeID is EVID plus 1000, so 40 gives 1040 and a cell that stored the wrong one of the two
// would show it. SICode is built from the division, so 7 gives "SJ7".
std::shared_ptr<TDragDropBase> Periode(int siid, int evid, const QString& code, const QString& omschrijving)
{
    auto p = std::make_shared<TDragDropPeriodeObject>();
    p->SIID = siid;
    p->EVID = evid;
    p->SICode = QStringLiteral("SJ%1").arg(siid);
    p->PeriodeID = evid + 1000;
    p->Code = code;
    p->Omschrijving = omschrijving;
    return p;
}

// The description differs from the code, "AB lijst" against "AB", so a caption reveals which of
// the two was used.
std::shared_ptr<TDragDropBase> Lijst(int id, const QString& code)
{
    auto l = std::make_shared<TDragDropQuotatielijstObject>();
    l->QlID = id;
    l->Code = code;
    l->Omschrijving = code + QStringLiteral(" lijst");
    return l;
}

// A recipe of a subject (11) and two of its parts (111 of division 7, 112
// of division 8), a score column of 20 and an attitude column; every row
// selected. The grading lists allow list 5 on part 111 with reference 40.
class Rooster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rooster = std::make_unique<TWebRapAfdrukrooster>();
        // The grid's range errors contain the object name, and one test compares the complete
        // message.
        rooster->setObjectName(QStringLiteral("Rooster"));
        details = std::make_unique<TWebRapCellDetailsFrame>();
        details->Init();
        rooster->SetDetailsFrame(details.get());
        // Borrowed from the grid, which keeps ownership. Tests go on using this pointer after
        // LoadFromBlob, so loading has to refill the same recipe object.
        recept = rooster->AfdrukRecept();
        AddRow(vtVak, 11, QStringLiteral("Nederlands"), 0);
        AddRow(vtOnderdeel, 111, QStringLiteral("Lezen"), 7);
        AddRow(vtOnderdeel, 112, QStringLiteral("Schrijven"), 8);
        TWebRapAfdrukPeriodesItem* punt = recept->Periodes()->Add();
        punt->SetPeriodeType(rksPunt);
        punt->SetNoemer(20);
        TWebRapAfdrukPeriodesItem* attitude = recept->Periodes()->Add();
        attitude->SetPeriodeType(rksAttitude);
        // Adds the cells for two columns and three rows. The denominators are 20, 21 and 22 from
        // top to bottom, so a cell that displays its neighbour's number is noticed.
        for (int kolom = 0; kolom < 2; ++kolom)
            for (int r = 0; r < recept->Rows()->Count(); ++r) {
                const TWebRapAfdrukRow* row = recept->Rows()->GetRow(r);
                recept->PuntenCellen()->Add(kolom, row->VakID(), row->Vaktype())->SetAfdrukNoemer(20 + r);
            }
        lijsten.FieldDefs().Add(QStringLiteral("QL_ID"), TFieldType::ftInteger);
        lijsten.FieldDefs().Add(QStringLiteral("RVO_ID"), TFieldType::ftInteger);
        lijsten.FieldDefs().Add(QStringLiteral("EV_ID"), TFieldType::ftInteger);
        lijsten.CreateDataSet();
        // The one allowed combination: list 5, part 111, evaluation 40. The data set is not
        // connected to the grid here; a test does that with SetQuotatieLIjsten or through
        // LoadFromBlob.
        lijsten.Append();
        lijsten.FieldByName(QStringLiteral("QL_ID"))->SetValue(5);
        lijsten.FieldByName(QStringLiteral("RVO_ID"))->SetValue(111);
        lijsten.FieldByName(QStringLiteral("EV_ID"))->SetValue(40);
        lijsten.Post();
        // The recipe was filled directly, so the controls for it appear with this call. The lookup
        // helpers below depend on it.
        rooster->Redraw();
    }

    void AddRow(TWebRapVaktype type, int id, const QString& naam, int indeling)
    {
        TWebRapAfdrukRow* row = recept->Rows()->Add();
        row->SetVaktype(type);
        row->SetVakID(id);
        row->SetVakNaam(naam);
        row->SetSCHOOLJAARINDELINGID(indeling);
        row->SetGewicht(2);
        row->SetSelected(true);
    }

    // A column with a cell for every row.
    TWebRapAfdrukPeriodesItem* AddColumn(TWebRapKOLOMSJABLOONType type)
    {
        TWebRapAfdrukPeriodesItem* kolom = recept->Periodes()->Add();
        kolom->SetPeriodeType(type);
        // Gives the new column a cell for each row now in the recipe. Nothing is drawn yet: the
        // caller redraws before it uses Kolom or Cel for this column.
        for (int r = 0; r < recept->Rows()->Count(); ++r) {
            const TWebRapAfdrukRow* row = recept->Rows()->GetRow(r);
            recept->PuntenCellen()->Add(kolom->Index(), row->VakID(), row->Vaktype());
        }
        return kolom;
    }

    // Recipe columns start at grid column 3 and recipe rows at grid row 4, so Cel(1, 2) is the
    // control at (4, 6). The cast gives null for an empty place or another kind of control. A
    // redraw can replace controls, so look them up again instead of keeping the pointer.
    TARCellPanel* Cel(int kolom, int rij) const { return dynamic_cast<TARCellPanel*>(rooster->ControlAt(3 + kolom, 4 + rij)); }
    TARPeriodeCtrl* Kolom(int kolom) const { return dynamic_cast<TARPeriodeCtrl*>(rooster->ControlAt(3 + kolom, 1)); }
    // Unlike Cel, this takes the grid row itself: 2 is the period code and 3 its description.
    TAREdit* Edit(int kolom, int rij) const { return dynamic_cast<TAREdit*>(rooster->ControlAt(3 + kolom, rij)); }
    template <class T>
    T* Find(const char* name) const
    {
        return details->findChild<T*>(QString::fromLatin1(name));
    }
    // The page number tells what the details frame is showing: 0 for nothing, 1 for a column, 2
    // for a row and 3 for a cell.
    int Pagina() const { return Find<QTabWidget>("PCCellSettings")->currentIndex(); }

    std::unique_ptr<TWebRapAfdrukrooster> rooster;
    std::unique_ptr<TWebRapCellDetailsFrame> details;
    TWebRapAfdrukRecept* recept = nullptr;
    TQumoClientDataSet lijsten;
};

TEST_F(Rooster, LaysOutHeadersRowsColumnsAndOneCellPanelPerScoreCell)
{
    // Three fixed columns and two recipe columns make 5, four fixed rows and three recipe rows
    // make 7, and two columns of three rows make 6 panels.
    EXPECT_EQ(rooster->ColumnCount(), 5);
    EXPECT_EQ(rooster->RowCount(), 7);
    ASSERT_EQ(rooster->CelPanelen().size(), 6);
    for (TARCellPanel* panel : rooster->CelPanelen()) {
        TControlPosition pos;
        ASSERT_TRUE(rooster->ControlPosition(panel, pos));
        // Checks each panel by the row and column objects it is linked to. A panel placed
        // correctly but tied to the wrong recipe item would fail here.
        EXPECT_EQ(pos.RowwIndex, 4 + panel->AssociatedRow()->Index());
        EXPECT_EQ(pos.ColumnIndex, 3 + panel->AssociatedPeriode()->Index());
    }
    for (int rij = 0; rij < 7; ++rij)
        EXPECT_EQ(rooster->ControlAt(0, rij), nullptr) << rij;

    auto* alleVakken = dynamic_cast<QLabel*>(rooster->ControlAt(1, 1));
    ASSERT_NE(alleVakken, nullptr);
    EXPECT_EQ(alleVakken->text(), QStringLiteral("Alle vakken"));
    EXPECT_EQ(rooster->AlleVakken()->toolTip(), QStringLiteral("Alle / geen vakken selecteren"));
    EXPECT_EQ(dynamic_cast<QLabel*>(rooster->ControlAt(1, 2))->text(), QStringLiteral("Alle vakonderdelen"));
    EXPECT_EQ(rooster->AlleVakonderdelen()->toolTip(), QStringLiteral("Alle / geen vakonderdelen selecteren"));

    EXPECT_EQ(Kolom(0)->text(), QStringLiteral("Punt: Sleep periode"));
    EXPECT_EQ(Kolom(1)->text(), QStringLiteral("Attitude: Sleep periode"));
    EXPECT_EQ(Kolom(0)->size(), QSize(135, 60));
    EXPECT_TRUE(Kolom(0)->toolTip().startsWith(QStringLiteral("Sleep een periode naar een individuele cell")));
    EXPECT_EQ(Edit(0, 2)->width(), 130);
    EXPECT_EQ(Edit(0, 2)->placeholderText(), QStringLiteral("Periode code"));
    EXPECT_EQ(Edit(0, 3)->placeholderText(), QStringLiteral("Periode omschrijving"));
    // The style sheet asks for no period descriptions.
    EXPECT_TRUE(Edit(0, 3)->isHidden());
    EXPECT_EQ(dynamic_cast<QLabel*>(rooster->ControlAt(1, 5))->text(), QStringLiteral("Lezen"));
    EXPECT_GT(rooster->RoosterBreedte(), 130 * 2);

    // The message gives the column first and then the row. There are five columns, 0 to 4, so 5 is
    // the first one outside; the second call checks the lower bound of the rows.
    EXPECT_EQ(MessageOf([&] { rooster->AddControlAtCell(new QLabel, 5, 2); }),
              QStringLiteral("Cell [5,2] out of range on 'Rooster'."));
    EXPECT_EQ(MessageOf([&] { rooster->AddControlAtCell(new QLabel, 1, -1); }),
              QStringLiteral("Cell [1,-1] out of range on 'Rooster'."));
    TControlPosition pos;
    QLabel vreemd;
    // For a control that is not in the grid the position is set to -1, -1 and does not keep old
    // values. Callers should still go by the result.
    EXPECT_FALSE(rooster->ControlPosition(&vreemd, pos));
    EXPECT_EQ(pos.ColumnIndex, -1);
    EXPECT_EQ(pos.RowwIndex, -1);
}

TEST_F(Rooster, CellCaptionsOfBothViews)
{
    TWebRapAfdrukPuntenCellItem* lezen = Cel(0, 1)->AssociatedCell();
    // In the periods view a subject row shows a dash, while a part without an evaluation shows an
    // empty caption.
    EXPECT_EQ(Cel(0, 0)->text(), QStringLiteral("-"));
    EXPECT_EQ(Cel(0, 1)->text(), QString());
    lezen->SetEvaluatieverwijzingID(12);
    lezen->RefreshControlCaption();
    EXPECT_EQ(Cel(0, 1)->text(), QStringLiteral("Periode EV_ID %D ?"));
    // Drops straight on the cell, past the checks of a real drag. The temporary object is gone at
    // the end of the statement, so the cell has to take over the texts and not the pointer: the
    // caption below is made after that.
    lezen->DropObject(Periode(7, 40, QStringLiteral("P1"), QString()).get());
    lezen->RefreshControlCaption();
    EXPECT_EQ(Cel(0, 1)->text(), QStringLiteral("SJ7 - P1"));
    // A list dragged onto this score column would be refused, as another test shows. DropObject
    // makes no such check, so code calling it directly has to ask for acceptance first.
    lezen->DropObject(Lijst(5, QStringLiteral("AB")).get());
    lezen->RefreshControlCaption();
    EXPECT_EQ(Cel(0, 1)->text(), QStringLiteral("SJ7 - P1 - AB"));

    rooster->SetViewType(TRoosterViewType::vtMaxima);
    // The maxima view shows the denominators given in SetUp. The attitude cell stays blank
    // although its cell holds 21, so the column type decides and not the stored number.
    EXPECT_EQ(Cel(0, 0)->text(), QStringLiteral("20"));
    EXPECT_EQ(Cel(0, 2)->text(), QStringLiteral("22"));
    EXPECT_EQ(Cel(1, 1)->text(), QString());
    rooster->SetViewType(TRoosterViewType::vtPeriodes);
    EXPECT_EQ(Cel(0, 0)->text(), QStringLiteral("-"));
}

TEST_F(Rooster, SelectAllAndSingleRowsShowAndHideCells)
{
    // Checking, then unchecking "Alle vakken".
    rooster->AlleVakken()->click();
    // The box starts unchecked although the rows are selected. The first click checks it and the
    // second one unchecks it, and that second click is what deselects the subject rows.
    rooster->AlleVakken()->click();
    EXPECT_FALSE(rooster->AlleVakken()->isChecked());
    EXPECT_FALSE(recept->Rows()->GetRow(0)->Selected());
    EXPECT_TRUE(Cel(0, 0)->isHidden());
    EXPECT_TRUE(Cel(1, 0)->isHidden());
    EXPECT_FALSE(rooster->ControlAt(1, 4)->isEnabled());
    // The parts have their own box, so their cells and their selection stay untouched.
    EXPECT_FALSE(Cel(0, 1)->isHidden());
    EXPECT_TRUE(recept->Rows()->GetRow(1)->Selected());

    // Parts deselected one by one keep their cells.
    for (int rij : {5, 6}) {
        auto* box = dynamic_cast<TARCheckbox*>(rooster->ControlAt(2, rij));
        ASSERT_NE(box, nullptr);
        // The box was checked because its row was selected. The click changes the row and greys
        // its label, which the next lines check.
        box->click();
        EXPECT_FALSE(box->AssociatedVak()->Selected());
        EXPECT_FALSE(rooster->ControlAt(1, rij)->isEnabled());
    }
    EXPECT_FALSE(Cel(0, 1)->isHidden());
    EXPECT_FALSE(Cel(1, 2)->isHidden());

    // A check box refreshes from its row.
    recept->Rows()->GetRow(1)->SetSelected(true);
    EXPECT_TRUE(dynamic_cast<TARCheckbox*>(rooster->ControlAt(2, 5))->isChecked());
}

TEST_F(Rooster, DraggingPeriodsAndGradingLists)
{
    // The column type decides what is welcome: a score column refuses a grading list and an
    // attitude column accepts it. An object that is neither a period nor a list is refused as
    // well.
    EXPECT_FALSE(Drag(Kolom(0), Lijst(5, QStringLiteral("AB")), false));
    EXPECT_TRUE(Drag(Kolom(1), Lijst(5, QStringLiteral("AB")), false));
    EXPECT_FALSE(Drag(Kolom(0), std::make_shared<TDragDropBase>(), false));

    // A typed code stays; the empty description takes the period's.
    Edit(0, 2)->setText(QStringLiteral("EIGEN"));
    EXPECT_EQ(recept->Periodes()->GetItem(0)->Code(), QStringLiteral("EIGEN"));
    // The period belongs to division 7. In this column that matches just part 111, which gets
    // evaluation 40. The subject row has division 0 and part 112 has division 8, so both stay at
    // 0, and the other column is not touched.
    ASSERT_TRUE(Drag(Kolom(0), Periode(7, 40, QStringLiteral("P1"), QStringLiteral("Periode 1"))));
    EXPECT_EQ(Edit(0, 2)->text(), QStringLiteral("EIGEN"));
    EXPECT_EQ(recept->Periodes()->GetItem(0)->Omschrijving(), QStringLiteral("Periode 1"));
    EXPECT_EQ(Cel(0, 1)->AssociatedCell()->EvaluatieverwijzingID(), 40);
    EXPECT_EQ(Cel(0, 1)->text(), QStringLiteral("SJ7 - P1"));
    EXPECT_EQ(Cel(0, 0)->AssociatedCell()->EvaluatieverwijzingID(), 0);
    EXPECT_EQ(Cel(0, 2)->AssociatedCell()->EvaluatieverwijzingID(), 0);
    EXPECT_EQ(Cel(1, 1)->AssociatedCell()->EvaluatieverwijzingID(), 0);
    // Dropping on a column also focuses it and opens its page in the details frame.
    EXPECT_TRUE(Kolom(0)->GetIsfocused());
    EXPECT_EQ(Pagina(), 1);

    // Cells: a period of another division and a list the data set lacks are refused.
    EXPECT_FALSE(Drag(Cel(1, 2), Periode(7, 41, QStringLiteral("P2"), QString()), false));
    // The drop gives the attitude cell evaluation 40. The refusal on the next line is therefore
    // due to the grid having no data set with grading lists.
    ASSERT_TRUE(Drag(Cel(1, 1), Periode(7, 40, QStringLiteral("P1"), QString())));
    EXPECT_FALSE(Drag(Cel(1, 1), Lijst(5, QStringLiteral("AB")), false)) << "no grading-list data set yet";
    rooster->LoadFromFile(QString());
    EXPECT_EQ(rooster->CelPanelen().size(), 0);
}

TEST_F(Rooster, GradingListsNeedTheirRowInTheDataSet)
{
    rooster->SetQuotatieLIjsten(&lijsten);
    TWebRapAfdrukPuntenCellItem* lezen = Cel(1, 1)->AssociatedCell();
    // Acceptance needs a row that agrees on the list, the part and the cell's evaluation, here 5,
    // 111 and 40. The evaluation is set directly so that this test does not depend on dropping a
    // period.
    lezen->SetEvaluatieverwijzingID(40);
    EXPECT_TRUE(Drag(Cel(1, 1), Lijst(5, QStringLiteral("AB")), false));
    EXPECT_FALSE(Drag(Cel(1, 1), Lijst(6, QStringLiteral("CD")), false));
    EXPECT_FALSE(Drag(Cel(1, 2), Lijst(5, QStringLiteral("AB")), false)) << "another part";
    EXPECT_FALSE(Drag(Cel(0, 1), Lijst(5, QStringLiteral("AB")), false)) << "a score column";
    // Changes just the evaluation, so that 5, 111 and 41 has no row. The same drag was accepted
    // before, which isolates this condition.
    lezen->SetEvaluatieverwijzingID(41);
    EXPECT_FALSE(Drag(Cel(1, 1), Lijst(5, QStringLiteral("AB")), false)) << "another evaluation";

    // Dropped on the attitude column, only the accepting cell takes it.
    lezen->SetEvaluatieverwijzingID(40);
    // The column accepts the list as a whole and passes it on, after which each cell decides for
    // itself. Part 112 and the subject row have no matching row in the data set and keep 0.
    ASSERT_TRUE(Drag(Kolom(1), Lijst(5, QStringLiteral("AB"))));
    EXPECT_EQ(lezen->QuotatielijstID(), 5);
    EXPECT_EQ(Cel(1, 2)->AssociatedCell()->QuotatielijstID(), 0);
    EXPECT_EQ(Cel(1, 0)->AssociatedCell()->QuotatielijstID(), 0);
    // The grid still refers to the data set, so a closed one has to be treated as holding no lists
    // instead of being read.
    lijsten.Close();
    EXPECT_FALSE(Drag(Cel(1, 1), Lijst(5, QStringLiteral("AB")), false)) << "closed data set";
}

TEST_F(Rooster, DoubleClicksClearColumnsAndCells)
{
    ASSERT_TRUE(Drag(Kolom(0), Periode(7, 40, QStringLiteral("P1"), QStringLiteral("Periode 1"))));
    // A double click on a cell takes away its evaluation and focuses it.
    Click(Cel(0, 1), QEvent::MouseButtonDblClick);
    EXPECT_EQ(Cel(0, 1)->AssociatedCell()->EvaluatieverwijzingID(), 0);
    EXPECT_EQ(Cel(0, 1)->text(), QString());
    EXPECT_TRUE(Cel(0, 1)->GetIsfocused());

    // Fills the cell again, because the double click above emptied it. Otherwise the check at the
    // end would pass without the column having cleared anything.
    ASSERT_TRUE(Drag(Cel(0, 1), Periode(7, 40, QStringLiteral("P1"), QString())));
    Click(Kolom(0), QEvent::MouseButtonDblClick);
    EXPECT_EQ(Edit(0, 2)->text(), QString());
    EXPECT_EQ(recept->Periodes()->GetItem(0)->Code(), QString());
    EXPECT_EQ(recept->Periodes()->GetItem(0)->Omschrijving(), QString());
    EXPECT_EQ(Cel(0, 1)->AssociatedCell()->EvaluatieverwijzingID(), 0);
}

TEST_F(Rooster, ClicksFocusOneControlAndShowItsDetails)
{
    // Grid column 1 and row 5 hold the label of the second recipe row, so the details show part
    // "Lezen" of division 7.
    Click(rooster->ControlAt(1, 5));
    EXPECT_EQ(Pagina(), 2);
    EXPECT_EQ(Find<QLabel>("LVakNaam")->text(), QStringLiteral("Lezen"));
    EXPECT_EQ(Find<QLabel>("LVakType")->text(), QStringLiteral("Onderdeel"));
    EXPECT_EQ(Find<QLabel>("LSChooljaarindelingID")->text(), QStringLiteral("7"));
    EXPECT_TRUE(dynamic_cast<TARVakLabel*>(rooster->ControlAt(1, 5))->GetIsfocused());

    Click(Cel(1, 2));
    EXPECT_EQ(Pagina(), 3);
    EXPECT_TRUE(Cel(1, 2)->GetIsfocused());
    // The focused cell has a frame of 3 and the others one of 1. Focusing the cell also takes the
    // focus from the row label, so one control at a time is marked.
    EXPECT_EQ(Cel(1, 2)->lineWidth(), 3);
    EXPECT_FALSE(dynamic_cast<TARVakLabel*>(rooster->ControlAt(1, 5))->GetIsfocused());

    // A click on the grid's own background releases the focus and brings the details frame back to
    // its empty page.
    Click(rooster.get());
    EXPECT_EQ(Pagina(), 0);
    for (TARCellPanel* panel : rooster->CelPanelen())
        EXPECT_FALSE(panel->GetIsfocused());
    EXPECT_EQ(Cel(1, 2)->lineWidth(), 1);
}

TEST_F(Rooster, ErrorsOfTheHandlersAreNamed)
{
    // A score cell whose row or column the recipe lacks.
    recept->PuntenCellen()->Add(0, 999, vtVak);
    // The extra cell refers to subject 999, which has no row. Redraw reports it with an exception,
    // so a recipe must have its rows and columns in place before it is drawn.
    EXPECT_EQ(MessageOf([&] { rooster->Redraw(); }), QStringLiteral("Internall error: no vak for puntencell"));
    // Removes the cell with the unknown subject first; otherwise the next Redraw could stop on it
    // again. The new cell has an existing row, but column 5 lies beyond the two columns of the
    // recipe.
    recept->PuntenCellen()->Delete(recept->PuntenCellen()->Count() - 1);
    recept->PuntenCellen()->Add(5, 11, vtVak);
    EXPECT_EQ(MessageOf([&] { rooster->Redraw(); }), QStringLiteral("Internall error: no periode for puntencell"));
}

// The recipe stored in a blob and read back against the model it was made
// from; the grid then follows its style sheet.
TEST_F(Rooster, LoadedFromBlobFollowsTheStyleSheet)
{
    TQumoClientDataSet opslag;
    opslag.FieldDefs().Add(QStringLiteral("WRA_RECEPT"), TFieldType::ftBlob);
    opslag.CreateDataSet();
    opslag.Append();
    // The blob field is written while its record is still being inserted, so this comes before
    // Post.
    recept->SaveToBlob(opslag.FieldByName(QStringLiteral("WRA_RECEPT")));
    opslag.Post();

    const auto model = [](bool nieuwOnderdeel) {
        auto ds = std::make_unique<TQumoClientDataSet>();
        const std::pair<const char*, TFieldType> velden[] = {
            {"RecordType", TFieldType::ftInteger}, {"ID", TFieldType::ftInteger},
            {"Omschrijving", TFieldType::ftString}, {"CODE", TFieldType::ftString},
            {"Gewicht", TFieldType::ftInteger}, {"BlokID", TFieldType::ftInteger},
            {"VakID", TFieldType::ftInteger}, {"OnderdeelId", TFieldType::ftInteger},
            {"SchooljaarIndelingID", TFieldType::ftInteger}};
        for (const auto& [naam, type] : velden)
            ds->FieldDefs().Add(QString::fromLatin1(naam), type, type == TFieldType::ftString ? 60 : 0);
        ds->CreateDataSet();
        QList<QVariantList> rijen = {{3, 11, "Nederlands", "NED", 2, -1, 11, -1, 0},
                                     {4, 111, "Lezen", "LEZ", 2, -1, 11, 111, 7},
                                     {4, 112, "Schrijven", "SCH", 2, -1, 11, 112, 8}};
        if (nieuwOnderdeel)
            rijen.append({4, 113, "Spreken", "SPR", 2, -1, 11, 113, 7});
        for (const QVariantList& rij : rijen) {
            ds->Append();
            // Values are assigned by position, so the order in each row has to match the field
            // list above. A field inserted there shifts all the values after it.
            for (int i = 0; i < rij.size(); ++i)
                ds->Fields(i)->SetValue(rij.at(i));
            ds->Post();
        }
        return ds;
    };
    // Has the fields the period map expects but no records, so the load has no periods to draw on.
    TQumoClientDataSet periodes;
    for (const char* naam : {"SI_CODE", "CODE", "SYNTHESEPERIODE"})
        periodes.FieldDefs().Add(QString::fromLatin1(naam), TFieldType::ftString, 20);
    periodes.FieldDefs().Add(QStringLiteral("PeriodeID"), TFieldType::ftInteger);
    periodes.FieldDefs().Add(QStringLiteral("EV_ID"), TFieldType::ftInteger);
    periodes.CreateDataSet();
    TWebRapPeriodesFieldmap periodesMap(&periodes);

    // The field map is built on a raw pointer. The data set is declared first and so outlives the
    // map; keep that order when adding a model.
    auto zelfde = model(false);
    TWebRapReceptVakkenFieldMap zelfdeMap(zelfde.get());
    rooster->LoadFromBlob(opslag.FieldByName(QStringLiteral("WRA_RECEPT")), &zelfdeMap, &periodesMap, &lijsten);
    EXPECT_EQ(rooster->RowCount(), 7);
    EXPECT_EQ(rooster->CelPanelen().size(), 6);
    // Loading against the model the recipe was made from adds nothing, so there is nothing to
    // save.
    EXPECT_FALSE(recept->Dirty());

    TWebRapSSKolomStyleSheet* kolom = recept->StyleSheet()->GetKolomStyleSheet();
    kolom->SetPeriodeOmschrijving(true);
    EXPECT_FALSE(Edit(1, 3)->isHidden());
    // Switches on first and then off, so that the second call is a real change whatever the sheet
    // started with. The same is done in reverse order for VakNoTotals below.
    kolom->SetShowVak(true);
    kolom->SetShowVak(false);
    EXPECT_FALSE(recept->Rows()->GetRow(0)->Selected());
    EXPECT_TRUE(Cel(0, 0)->isHidden());
    EXPECT_FALSE(rooster->ControlAt(1, 4)->isEnabled());
    kolom->SetVakNoTotals(false);
    kolom->SetVakNoTotals(true);
    EXPECT_TRUE(Cel(1, 0)->isHidden());
    kolom->SetVakNoTotals(false);
    EXPECT_FALSE(Cel(1, 0)->isHidden());

    // A colour keeps the controls; a larger font needs wider labels and redraws.
    TWebRapStyleDef* onderdeel = recept->StyleSheet()->GetFontTypeStyleSheet()->GetStyle(TWebRapStyleDefTypes::Vakonderdeel);
    QWidget* label = rooster->ControlAt(1, 5);
    // The changes to the style sheet above may have marked the recipe already. Resetting the flag
    // makes the next check speak for the colour alone.
    recept->SetDirty(false);
    onderdeel->SetColor(0x00FF00);
    EXPECT_TRUE(recept->Dirty());
    EXPECT_EQ(rooster->ControlAt(1, 5), label);
    // Green reads the same whether red or blue comes first in the number, so this check says
    // nothing about the order of those two.
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 255, 0));
    TWebRapFontDef groot;
    groot.Assign(*onderdeel->FontDef());
    // Triples the size so that the labels really need more room. A size of 0 or less cannot be
    // enlarged that way, so 30 is used instead. The cast is there because the setter works with a
    // small integer.
    groot.SetSize(qint8(groot.Size() > 0 ? groot.Size() * 3 : 30));
    onderdeel->SetFontDef(&groot);
    // After the redraw the old pointer is compared and not dereferenced. A changed address shows
    // that the labels were made anew, unlike after the change of colour.
    EXPECT_NE(rooster->ControlAt(1, 5), label);
    EXPECT_EQ(dynamic_cast<QLabel*>(rooster->ControlAt(1, 5))->text(), QStringLiteral("Lezen"));
    EXPECT_EQ(rooster->CelPanelen().size(), 6);

    // A model with a part the recipe lacks: completed, drawn and dirty.
    auto nieuw = model(true);
    TWebRapReceptVakkenFieldMap nieuwMap(nieuw.get());
    rooster->LoadFromBlob(opslag.FieldByName(QStringLiteral("WRA_RECEPT")), &nieuwMap, &periodesMap, &lijsten);
    // The fourth recipe row makes the grid four fixed rows plus four. The stored recipe lacks that
    // part, so the loaded one now differs from the blob and counts as changed.
    EXPECT_EQ(rooster->RowCount(), 8);
    EXPECT_TRUE(recept->Dirty());
}

// ---------------------------------------------------------------------------
// The details frame

TEST_F(Rooster, RemarkColumnShowsOnlyNameTypeAndDates)
{
    TWebRapAfdrukPeriodesItem* opmerking = AddColumn(rksOpmerking);
    opmerking->SetCode(QStringLiteral("OPM"));
    opmerking->SetOmschrijving(QStringLiteral("Opmerkingen"));
    // AddColumn changes just the recipe, so Kolom(2) exists after this redraw. The code and
    // description are set before it.
    rooster->Redraw();
    Click(Kolom(2));
    EXPECT_EQ(Pagina(), 1);
    EXPECT_EQ(Find<QLabel>("LPeriode")->text(), QStringLiteral("OPM - Opmerkingen"));
    EXPECT_EQ(Find<QLabel>("LPeriodeType")->text(), QStringLiteral("Opmerking"));
    for (const char* name : {"cbPuntTYpe", "CBBerekendOver", "EAfdrukOp", "CbRelatief", "cbNoemerWeging"})
        EXPECT_TRUE(Find<QWidget>(name)->isHidden()) << name;
    EXPECT_FALSE(Find<QWidget>("EAPublicerenOudersVan")->isHidden());
    EXPECT_FALSE(Find<QWidget>("EAPublicerenLeerlingTot")->isHidden());

    // A cell of a remark column: no denominator, no grading list.
    Click(Cel(2, 1));
    EXPECT_TRUE(Find<QWidget>("CDNoemer")->isHidden());
    EXPECT_TRUE(Find<QWidget>("CDQuotatieLijstCode")->isHidden());
    EXPECT_TRUE(Find<QWidget>("CDPuntTYpe")->isHidden());
}

TEST_F(Rooster, ScoreTypeDecidesBerekendOverAndItsList)
{
    TWebRapAfdrukPeriodesItem* tweede = AddColumn(rksPunt);
    tweede->SetCode(QStringLiteral("TOT"));
    // Som adds up without looking at another column, so the choice of that column is disabled
    // further on; Klasgemiddelde does need one and enables it.
    tweede->SetPuntType(ptSom);
    recept->Periodes()->GetItem(0)->SetCode(QStringLiteral("P1"));
    recept->Periodes()->GetItem(0)->SetOmschrijving(QStringLiteral("Periode 1"));
    rooster->Redraw();
    Click(Kolom(2));

    auto* puntType = Find<QComboBox>("cbPuntTYpe");
    auto* berekendOver = Find<QComboBox>("CBBerekendOver");
    ASSERT_EQ(puntType->count(), 7);
    EXPECT_EQ(puntType->itemText(0), QStringLiteral("Punt"));
    EXPECT_EQ(puntType->itemText(6), QStringLiteral("EXtotaal"));
    EXPECT_EQ(puntType->currentText(), QStringLiteral("Som"));
    EXPECT_FALSE(berekendOver->isEnabled());
    // Only the other score column: not itself, not the attitude column.
    ASSERT_EQ(berekendOver->count(), 1);
    // The number in the text counts from one, so recipe column 0 appears as "1:".
    EXPECT_EQ(berekendOver->itemText(0), QStringLiteral("1: P1 - Periode 1"));
    // Translates a recipe column to its place in the list, which leaves out some columns. Column 0
    // is entry 0; the attitude column, 1, is not listed and gives -1.
    EXPECT_EQ(details->GetCBBerekendOverItemIndex(0), 0);
    EXPECT_EQ(details->GetCBBerekendOverItemIndex(1), -1);

    // Uses the enum value as the list index, so the entries have to stay in the order of
    // TWebRapPunttype.
    puntType->setCurrentIndex(int(ptKlasgemiddelde));
    EXPECT_TRUE(berekendOver->isEnabled());
    EXPECT_EQ(tweede->PuntType(), ptKlasgemiddelde);
    // Stores a different number first, so that the 0 at the end must come from the combo box.
    // Going through -1 is needed because QComboBox reports a change of index and not a repeated
    // choice.
    tweede->SetKolomIdxBerekendOver(1);
    berekendOver->setCurrentIndex(-1);
    berekendOver->setCurrentIndex(0);
    EXPECT_EQ(tweede->KolomIdxBerekendOver(), 0);

    // The cell page names the computation column.
    Click(Cel(2, 0));
    EXPECT_EQ(Find<QLabel>("CDBerekendOver")->text(), QStringLiteral("1: P1 - Periode 1"));
    Click(Cel(0, 0));
    // Column 0 is an ordinary score and is not computed over another one, so the cell page shows
    // "nvt." and disables the label.
    EXPECT_EQ(Find<QLabel>("CDBerekendOver")->text(), QStringLiteral("nvt."));
    EXPECT_FALSE(Find<QLabel>("CDBerekendOver")->isEnabled());
}

TEST_F(Rooster, NumbersAndDatesGoIntoTheRecipe)
{
    Click(Kolom(0));
    auto* afdrukOp = Find<QLineEdit>("EAfdrukOp");
    EXPECT_EQ(afdrukOp->text(), QStringLiteral("20"));
    // Each change of the text is written at once. The column's denominator also goes to its cells:
    // the cell checked here had 21 of its own and becomes 50.
    afdrukOp->setText(QStringLiteral("50"));
    EXPECT_EQ(recept->Periodes()->GetItem(0)->Noemer(), 50);
    EXPECT_EQ(Cel(0, 1)->AssociatedCell()->AfdrukNoemer(), 50);
    afdrukOp->setText(QString());
    // Emptying the field does not write a zero; the last valid number stays in the recipe while
    // the user is still typing.
    EXPECT_EQ(recept->Periodes()->GetItem(0)->Noemer(), 50);
    EXPECT_FALSE(afdrukOp->validator() == nullptr);
    // validate takes both arguments by reference and may change them, so they have to be
    // variables.
    int pos = 0;
    QString tekst = QStringLiteral("1a");
    EXPECT_NE(afdrukOp->validator()->validate(tekst, pos), QValidator::Acceptable);

    Find<QCheckBox>("CbRelatief")->setChecked(true);
    EXPECT_TRUE(recept->Periodes()->GetItem(0)->Relatief());
    // Marking the column as relative sets the denominator of its cells to 100, whatever was
    // entered before.
    EXPECT_EQ(Cel(0, 1)->AssociatedCell()->AfdrukNoemer(), 100);

    Find<QDateEdit>("EAPublicerenOudersVan")->setDate(QDate(2026, 12, 20));
    Find<QTimeEdit>("ETijdstipPublicerenOudersVan")->setTime(QTime(8, 30));
    Find<QDateEdit>("EAPublicerenOudersTot")->setDate(QDate(2027, 1, 10));
    Find<QTimeEdit>("ETijdstipPublicerenOudersTot")->setTime(QTime(18, 15));
    // Copies the period for parents to the one for pupils. Date and time come from separate
    // editors but are stored as one moment, so 20 December 2026 with 8:30 must come back as a
    // single value. The editor for pupils is refreshed too.
    Find<QPushButton>("BCopyDates")->click();
    const TWebRapAfdrukPeriodesItem* p = recept->Periodes()->GetItem(0);
    EXPECT_EQ(Sysutils::DateTimeToQDateTime(p->PublicerenLeerlingVanDate()), QDateTime(QDate(2026, 12, 20), QTime(8, 30)));
    EXPECT_EQ(Sysutils::DateTimeToQDateTime(p->PublicerenLeerlingTotDate()), QDateTime(QDate(2027, 1, 10), QTime(18, 15)));
    EXPECT_EQ(Find<QTimeEdit>("ETijdstipPublicerenLeerlingTot")->time(), QTime(18, 15));

    // A cell's own denominator, shown in the maxima view.
    rooster->SetViewType(TRoosterViewType::vtMaxima);
    Click(Cel(0, 2));
    auto* noemer = Find<QLineEdit>("CDNoemer");
    EXPECT_FALSE(noemer->isHidden());
    // Changes this one cell, which had 100 from the relative column. The maxima view is active, so
    // the grid shows the new 7 without a redraw.
    noemer->setText(QStringLiteral("7"));
    EXPECT_EQ(Cel(0, 2)->AssociatedCell()->AfdrukNoemer(), 7);
    EXPECT_EQ(Cel(0, 2)->text(), QStringLiteral("7"));
    // An empty text leaves the cell's number alone, just as it does for the column.
    noemer->setText(QString());
    EXPECT_EQ(Cel(0, 2)->AssociatedCell()->AfdrukNoemer(), 7);
}

} // namespace
