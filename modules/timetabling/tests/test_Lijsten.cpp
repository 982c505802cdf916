// The floating window of lists of the simulation screens: the rows it copies,
// its pages, the search and the filter on what the user types.

#include "simulation/Frmlijsten.h"

#include "widgets/Scripteddialogs.h"
#include "db/Appserver.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dataset of rows of its own with text fields.
std::unique_ptr<TQumoClientDataSet> Lijst(const QStringList& velden, const QList<QStringList>& rijen)
{
    // The dataset is filled from a packet built in memory, so no server is needed. Values go to
    // fields by position: each row must list its texts in the order of the field names.
    TDataPacket packet;
    for (const QString& veld : velden) {
        TPacketField field;
        field.Name = veld;
        field.DataType = TFieldType::ftString;
        field.Size = 50;
        packet.Fields << field;
    }
    for (const QStringList& rij : rijen) {
        QVariantList waarden;
        for (const QString& waarde : rij)
            waarden << waarde;
        packet.Rows << waarden;
    }
    // The caller owns the dataset and must keep it for as long as others use the pointer.
    auto data = std::make_unique<TQumoClientDataSet>();
    data->LoadFromPacket(packet);
    return data;
}

QString Veld(TDataSet* data, const char* naam)
{
    // Reads the current row, so the answer tells where a search or a move has left the dataset.
    return data->FieldByName(S(naam))->AsString();
}

// Fixture with five small lists and the window that copies them. A test calls Init to hand the
// lists over, then types in the search box, switches pages or clicks the mode button, and reads
// the outcome from the window's own datasets. The staff rows are chosen to tell the matches apart:
// a surname with a quote, and a first name that differs from code and surname.
class LijstenTest : public ::testing::Test
{
protected:
    LijstenTest()
        : FPersoneel(Lijst({S("PS_CODE"), S("PS_NAAM"), S("PS_VOORNAAM")},
                           {{S("JAN"), S("Janssens"), S("An")},
                            {S("OBR"), S("O'Brien"), S("Kate")},
                            {S("PEE"), S("Peeters"), S("Bart")}})),
          FVakken(Lijst({S("IV_CODE"), S("IV_NAAMGEBRUIKER")}, {{S("WIS"), S("Wiskunde")}, {S("NED"), S("Nederlands")}})),
          FAdmGroepen(Lijst({S("AG_CODE"), S("AG_OMSCHRIJVING")}, {{S("AG1"), S("Groep")}})),
          FEenheden(Lijst({S("EE_CODE"), S("EE_NAAMGEBRUIKER")}, {{S("EE1"), S("Eenheid")}})),
          FVestigingen(Lijst({S("IS_CODE"), S("VP_CODE"), S("VP_NAAM")}, {{S("A"), S("001"), S("Hoofdschool")}}))
    {
        // Not held by a unique_ptr, because the window frees itself when it is closed. The
        // QPointer turns null at that moment.
        FForm = new TLijstenForm;
        FZoek = FForm->findChild<QLineEdit*>(S("EZoek"));
        FPaginas = FForm->findChild<QTabWidget*>(S("PCLijsten"));
        FModus = FForm->findChild<QToolButton*>(S("BZoekModus"));
    }

    // Deleting null does nothing, so this also holds after a test in which the window has freed
    // itself. The window goes before the datasets it was given, as members are destroyed after
    // this body.
    ~LijstenTest() override { delete FForm; }

    void Init(bool cvo)
    {
        // May be called more than once on the same window; the first test does so to change from
        // false to true.
        FForm->init(FPersoneel.get(), FVakken.get(), FAdmGroepen.get(), FEenheden.get(), FVestigingen.get(), cvo);
    }

    TScriptedDialogs FDialogs;
    std::unique_ptr<TQumoClientDataSet> FPersoneel, FVakken, FAdmGroepen, FEenheden, FVestigingen;
    QPointer<TLijstenForm> FForm;
    QLineEdit* FZoek = nullptr;
    QTabWidget* FPaginas = nullptr;
    QToolButton* FModus = nullptr;
};

} // namespace

TEST_F(LijstenTest, TheWindowCopiesTheRowsItIsGivenAndStartsOnTheStaffPage)
{
    Init(false);
    ASSERT_NE(FZoek, nullptr);
    EXPECT_EQ(FForm->windowTitle(), S("Lijsten"));
    EXPECT_EQ(FPaginas->currentIndex(), int(TLijstenForm::pgPersoneel));
    EXPECT_EQ(FForm->ZoekModus(), TLijstenForm::zmZoeken);
    EXPECT_EQ(FForm->findChild<QLabel*>(S("LZoek"))->text(), S("&Personeelslid"));
    ASSERT_EQ(FForm->CDSPS->RecordCount(), 3);
    FForm->CDSPS->First();
    // PS_DESCRIPTION is not among the fields handed over. The window adds it to its copy as first
    // name and surname.
    EXPECT_EQ(Veld(FForm->CDSPS, "PS_DESCRIPTION"), S("An Janssens"));
    EXPECT_EQ(FForm->CDSVK->RecordCount(), 2);
    EXPECT_EQ(FForm->CDSVP->RecordCount(), 1);
    // Copies: the caller's rows stay where they are.
    FForm->CDSVK->Last();
    // The window's copy now stands on its second row while the caller's dataset is still on its
    // first.
    EXPECT_EQ(FVakken->RecNo(), 1);

    // Without adult education the groups and units are not shown.
    EXPECT_FALSE(FPaginas->isTabVisible(TLijstenForm::pgAdmGroepen));
    EXPECT_FALSE(FPaginas->isTabVisible(TLijstenForm::pgEenheden));
    // Holds for a closed dataset as well as for an open one without rows; the count is asked only
    // when it is open.
    EXPECT_FALSE(FForm->CDSAG->Active() && FForm->CDSAG->RecordCount() > 0);
    Init(true);
    EXPECT_TRUE(FPaginas->isTabVisible(TLijstenForm::pgEenheden));
    EXPECT_EQ(FForm->CDSAG->RecordCount(), 1);
    EXPECT_EQ(FForm->CDSEE->RecordCount(), 1);

    EXPECT_FALSE(FForm->PersAsTitularis());
    FForm->findChild<QRadioButton*>(S("RBTitularis"))->click();
    EXPECT_TRUE(FForm->PersAsTitularis());

    FForm->show();
    EXPECT_EQ(FForm->size(), QSize(490, 480));
    EXPECT_EQ(FForm->minimumWidth(), 490);

    // A press on a grid notes the keys for the drag that may follow.
    QWidget* viewport = FForm->Grid(TLijstenForm::pgVakken)->viewport();
    // The event is built by hand because the modifier keys must be part of it. sendEvent handles
    // it at once, so the noted state can be read on return.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(viewport, &press);
    EXPECT_EQ(FForm->ShiftState(), Qt::KeyboardModifiers(Qt::ShiftModifier));

    // Closing frees it.
    FForm->close();
    // Closing only queues the deletion, and no event loop runs here to carry it out. Without this
    // call the pointer below would not yet be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(FForm.isNull());
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
}

TEST_F(LijstenTest, SearchModeMovesToTheFirstRowThatStartsWithTheText)
{
    Init(false);
    FZoek->setText(S("bart"));
    // The text fits neither the code PEE nor the surname Peeters, only the first name, with which
    // the description begins. Upper and lower case make no difference.
    EXPECT_EQ(Veld(FForm->CDSPS, "PS_CODE"), S("PEE"));
    // A sorted list is searched on its sort field.
    FForm->CDSPS->SetIndexFieldNames(S("PS_NAAM"));
    FZoek->setText(S("jan"));
    // From here the surname is searched. "o'b" below proves it: it starts O'Brien but not the code
    // OBR or the first name Kate, and the quote does not upset the search.
    EXPECT_EQ(Veld(FForm->CDSPS, "PS_CODE"), S("JAN"));
    FZoek->setText(S("o'b"));
    EXPECT_EQ(Veld(FForm->CDSPS, "PS_CODE"), S("OBR"));

    FPaginas->setCurrentIndex(TLijstenForm::pgVakken);
    EXPECT_EQ(FForm->findChild<QLabel*>(S("LZoek"))->text(), S("Va&k"));
    FZoek->setText(S("NED"));
    // After the change of page the same box searches the subjects; the match is the second row, so
    // the dataset has really moved.
    EXPECT_EQ(Veld(FForm->CDSVK, "IV_CODE"), S("NED"));
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
}

TEST_F(LijstenTest, FilterModeFiltersOnCodeOrDescriptionFromThreeCharacters)
{
    Init(false);
    FModus->click();
    EXPECT_EQ(FForm->ZoekModus(), TLijstenForm::zmFilteren);
    FZoek->setText(S("ee"));
    // "ee" occurs in Peeters, but two characters are too few and all three rows stay. With a
    // third, "eet" filters, and it matches in the middle of the name, not just at the start as the
    // search does.
    EXPECT_EQ(FForm->CDSPS->RecordCount(), 3);
    FZoek->setText(S("eet"));
    EXPECT_EQ(FForm->CDSPS->RecordCount(), 1);
    EXPECT_EQ(Veld(FForm->CDSPS, "PS_CODE"), S("PEE"));
    // A quote in the text is a character like any other.
    FZoek->setText(S("O'Br"));
    EXPECT_EQ(FForm->CDSPS->RecordCount(), 1);
    EXPECT_EQ(Veld(FForm->CDSPS, "PS_CODE"), S("OBR"));
    FZoek->setText(S("x' OR 'a' = 'a"));
    // If the quotes ended the literal in the filter, the OR part would be true for each row and
    // give 3. Taken as plain text it fits nobody, hence 0.
    EXPECT_EQ(FForm->CDSPS->RecordCount(), 0);
    // A shorter text leaves the filter as it is.
    FZoek->setText(S("O'"));
    // "O'" would fit O'Brien, yet the count stays 0: the filter of the previous text is neither
    // replaced nor removed.
    EXPECT_EQ(FForm->CDSPS->RecordCount(), 0);
    // The code counts too.
    FZoek->setText(S("JAN"));
    EXPECT_EQ(FForm->CDSPS->RecordCount(), 1);

    // Back to searching: the filter goes.
    FModus->click();
    EXPECT_EQ(FForm->ZoekModus(), TLijstenForm::zmZoeken);
    EXPECT_FALSE(FForm->CDSPS->Filtered());
    EXPECT_EQ(FForm->CDSPS->RecordCount(), 3);

    // The locations are not searched.
    FPaginas->setCurrentIndex(TLijstenForm::pgVestigingsplaatsen);
    FModus->click();
    FZoek->setText(S("zzz"));
    // No location contains "zzz", so a filter on this page would have left 0 rows.
    EXPECT_EQ(FForm->CDSVP->RecordCount(), 1);
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
}
