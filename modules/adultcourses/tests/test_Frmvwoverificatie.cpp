// The verification screen on the demo school's centre (CVO Zonnedal),
// opened through the form manager with its institution list: the fetch of
// the organised module variants, the verification of "NT2 A1 verificatie"
// with a participant of every prognosis colour, the statistics lines, the
// toggling of the fundable flag as the server keeps it, "Volgende" on a
// selection of one variant and the settings without stored dates.

#include "Frmvwoverificatie.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Qumocalcolors.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

constexpr int cCentrum = 7701;
// An IMV_ID. The career of Geerts has the same number as VL_ID in another table, so the two are
// equal here but not interchangeable.
constexpr int cVariant = 99711;
// Rows 0 to 2 of the grid are headings; the career at index i stands in row i + 3.
constexpr int cEersteRij = 3;

class VwoverificatieTest : public TModuleTest
{
protected:
    VwoverificatieTest() : TModuleTest("VwoverificatieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // The open forms are copied before the first delete, because closing one may alter the
        // manager's list. QPointer covers a form that disappears along with another.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    TVWOVerificatieForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, TVWOVerificatieForm::StaticClassName());
            form->show();
        });
        auto* result = dynamic_cast<TVWOVerificatieForm*>(form);
        EXPECT_NE(result, nullptr);
        if (!result)
            return nullptr;
        auto* instelling = result->findChild<TQumoLookupEdit*>(S("LEInstelling"));
        if (instelling->GetLookupID() != cCentrum)
            instelling->SetLookupID(cCentrum);
        return result;
    }

    // Fetches the variants of autumn 2023 and starts the verification of the demo's.
    TVWOVerificatieForm* Verifieer()
    {
        TVWOVerificatieForm* form = Open();
        if (!form)
            return nullptr;
        form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(QDate(2023, 9, 1));
        form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(QDate(2023, 12, 31));
        Trigger(form, "AOphalen");
        // The dataset is taken from the grid, so that Locate moves the very cursor the grid shows,
        // and the verification starts on variant 99711.
        TDataSet* selectie = form->findChild<TQumoDBgrid*>(S("GRSelectie"))->DataSource()->DataSet();
        EXPECT_TRUE(selectie->Locate(S("IMV_ID"), cVariant));
        Trigger(form, "ABeginVerificatie");
        return form;
    }

    // Gives an empty text both for a cell without an item and for an item without text; a
    // comparison with "" does not tell them apart.
    static QString Cel(TVWOVerificatieForm* form, int row, int column)
    {
        QTableWidgetItem* item = form->Grid()->item(row, column);
        return item ? item->text() : QString();
    }

    // Starts below the headings, so a heading text can't match. Gives the first row with that name
    // in column 0, or -1, which callers test against cEersteRij before using it.
    static int Rij(TVWOVerificatieForm* form, const char* naam)
    {
        for (int r = cEersteRij; r < form->Grid()->rowCount(); ++r)
            if (Cel(form, r, 0) == S(naam))
                return r;
        return -1;
    }

    // Selects the flag column of the row first, as the key acts on the current cell. The key code
    // is made upper case but the text keeps its case: "n" and "N" both arrive as key N and differ
    // in their text alone. sendEvent returns after the key is handled, so the result can be read
    // at once.
    static void Toets(TVWOVerificatieForm* form, int row, const QString& tekst)
    {
        form->Grid()->setCurrentCell(row, 3);
        QKeyEvent press(QEvent::KeyPress, tekst.toUpper().at(0).unicode(), Qt::NoModifier, tekst);
        QApplication::sendEvent(form->Grid(), &press);
    }

    int Flags(int loopbaan)
    {
        return Value(S("SELECT VL_FLAGS FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(loopbaan)).toInt();
    }
};

TEST_F(VwoverificatieTest, TheVerificationShowsCountsPrognosisAndStatistics)
{
    TVWOVerificatieForm* form = Verifieer();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->OpCursistenPagina());
    EXPECT_EQ(form->Loopbanen().Count(), 6);
    EXPECT_EQ(form->Lesmomenten().Count(), 15);
    // Eighteen fixed columns, 0 to 17, then one for each lesson moment: the first lesson is column
    // 18, the last column 32.
    EXPECT_EQ(form->Grid()->columnCount(), 18 + 15);
    EXPECT_EQ(form->Grid()->rowCount(), 6 + 3);
    EXPECT_EQ(Cel(form, 0, 3), S("Financierbaar"));
    EXPECT_EQ(Cel(form, 0, 17), S("Afw. reg - foto"));
    EXPECT_EQ(Cel(form, 1, 18), S("02/09/2023"));
    EXPECT_EQ(Cel(form, 2, 18), S("18:00-21:00"));

    // Registered hours add up to ten where filled in: 7 + 3, 2 + 8, 5 + 5, and 8,7 + 1,3 with a
    // decimal comma. Ceulemans and Declercq have the same 5 and 5; the photo columns, 3 present
    // against 3 absent, go with their different prognoses. The prognosis need not agree with the
    // flag: Bogaert is fundable with an unfavourable one.
    const struct
    {
        const char* Naam;
        const char* Financierbaar;
        const char* AanwReg;
        const char* AfwReg;
        const char* AanwTussen;
        const char* AfwTussen;
        Vwoverificatie::TPrognose Prognose;
        bool Cursief;
    } cases[] = {
        {"Geerts", "Financierbaar", "7", "3", "3", "", Vwoverificatie::TPrognose::ProgFinan, false},
        {"Bogaert", "Financierbaar", "2", "8", "3", "", Vwoverificatie::TPrognose::ProgNietFinan, false},
        {"Ceulemans", "Niet Financierbaar", "5", "5", "3", "", Vwoverificatie::TPrognose::ProgFinanFotom, false},
        {"Declercq", "Financierbaar", "5", "5", "", "3", Vwoverificatie::TPrognose::ProgNietFinanFotom, false},
        {"Elst", "Niet Financierbaar", "", "", "", "", Vwoverificatie::TPrognose::ProgFinanZelf, false},
        {"Francken", "Financierbaar", "8,7", "1,3", "2", "", Vwoverificatie::TPrognose::ProgFinan, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        const int r = Rij(form, c.Naam);
        ASSERT_GE(r, cEersteRij);
        EXPECT_EQ(Cel(form, r, 3), S(c.Financierbaar));
        EXPECT_EQ(Cel(form, r, 12), S(c.AanwReg));
        EXPECT_EQ(Cel(form, r, 13), S(c.AfwReg));
        EXPECT_EQ(Cel(form, r, 16), S(c.AanwTussen));
        EXPECT_EQ(Cel(form, r, 17), S(c.AfwTussen));
        // Row minus three is the index in the career list, which holds as long as the grid keeps
        // the list's order.
        EXPECT_EQ(Vwoverificatie::Prognose(*form->Loopbanen().GetVWOLoopbaan(r - cEersteRij)), c.Prognose);
        EXPECT_EQ(form->Grid()->item(r, 0)->font().italic(), c.Cursief);
    }
    // The absence code per lesson moment; a lesson outside the career is grey.
    const int aydin = Rij(form, "Geerts");
    EXPECT_EQ(Cel(form, aydin, 18), S("A"));
    // A lesson without an absence code holds one blank, not an empty text, so this also proves
    // that the cell has an item.
    EXPECT_EQ(Cel(form, aydin, 21), S(" "));
    const int elst = Rij(form, "Elst");
    EXPECT_EQ(form->Grid()->item(elst, 18)->background().color(), QColor(Qt::lightGray));
    EXPECT_EQ(Cel(form, Rij(form, "Bogaert"), 6), S("Deel"));
    EXPECT_EQ(Cel(form, aydin, 6), S("Volledig"));

    const QStringList regels = form->StatistiekRegels();
    // Both pairs add up to six. Fundable are Geerts, Bogaert, Declercq and Francken; Ceulemans and
    // Elst are not.
    EXPECT_EQ(regels[0], S("Cursisten: 6,  geverifieerd: 4,  niet geverifieerd: 2.   -   Financierbaar : 4,  Niet financierbaar: 2."));
    EXPECT_EQ(regels[1], S("Aantal lesuren cursist: 720,  financierbare lesuren: 480"));
    // 1 + 2 + 1 makes four, the number of fundable careers, and not the six participants.
    EXPECT_EQ(regels[2], S("Vrijstelling betaling;  Geen: 1, Gedeeltelijk: 2, Volledig: 1 "));
    // The fourth line stays empty until a cell in a lesson column is selected.
    EXPECT_EQ(regels[3], QString());

    // The first lesson: Elst's career had not started; four of the five absent.
    form->SelecteerCel(aydin, 18);
    EXPECT_EQ(form->StatistiekRegels()[3],
              S("Lesmoment 02/09/2023 - ingeschreven cursisten: 5,  aanwezig: 0,  afwezig: 5"));
}

TEST_F(VwoverificatieTest, TogglingTheFlagByKeyAndDoubleClickWritesTheServer)
{
    TVWOVerificatieForm* form = Verifieer();
    ASSERT_NE(form, nullptr);
    const int aydin = Rij(form, "Geerts");
    const int ceulemans = Rij(form, "Ceulemans");
    ASSERT_GE(aydin, cEersteRij);

    Toets(form, aydin, S("n")); // lower case: nothing
    // The mask compares the fundable bit alone, whatever other bits the career carries.
    EXPECT_EQ(Flags(99711) & 8, 8);
    Toets(form, ceulemans, S("N")); // "N" on a career that is not fundable: nothing
    EXPECT_EQ(Flags(99713) & 8, 0);
    Toets(form, aydin, S("N"));
    // Read from the database right after the key: the toggle is written at once, without a save
    // step.
    EXPECT_EQ(Flags(99711) & 8, 0);
    EXPECT_EQ(Cel(form, aydin, 3), S("Niet Financierbaar"));
    Toets(form, aydin, S("F"));
    EXPECT_EQ(Flags(99711) & 8, 8);

    // Emits the grid's own signal instead of simulating the mouse, so cell and column are exact
    // and no layout is needed.
    emit form->Grid()->cellDoubleClicked(ceulemans, 3);
    EXPECT_EQ(Flags(99713) & 8, 8);
    EXPECT_EQ(Cel(form, ceulemans, 3), S("Financierbaar"));
    // Ceulemans moves the counts from 4 and 2 to 5 and 1; Geerts was switched off and on again and
    // counts as before.
    EXPECT_TRUE(form->StatistiekRegels()[0].endsWith(S("Financierbaar : 5,  Niet financierbaar: 1.")));
    // The participant file follows the selected career.
    form->SelecteerCel(ceulemans, 0);
    auto* fiche = dynamic_cast<TQumoDBForm*>(form->OpenFormLink(S("Cursist fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ClassName(), S("TVWOFicheCursistForm"));
    EXPECT_EQ(fiche->MainDataSet()->FieldByName(S("LL_ID"))->AsInteger(), 97403);
    // A double click elsewhere toggles nothing.
    emit form->Grid()->cellDoubleClicked(ceulemans, 4);
    EXPECT_EQ(Flags(99713) & 8, 8);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwoverificatieTest, NextOnASelectionOfOneVariantReturnsToTheSelection)
{
    TVWOVerificatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(QDate(2023, 9, 15));
    form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(QDate(2023, 12, 10));
    auto* maand = form->findChild<QComboBox*>(S("CBMaand"));
    // The range runs to 10 December, but December is not offered. The count is asserted because
    // the entries below are addressed by index, with the empty one at 0.
    ASSERT_EQ(maand->count(), 4); // empty, September, October, November
    EXPECT_EQ(maand->itemText(2), S("oktober 2023"));
    // A range of one day holds one variant.
    form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(QDate(2023, 10, 1));
    form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(QDate(2023, 10, 1));
    // Changing the dates rebuilt the list: the empty entry and October.
    ASSERT_EQ(maand->count(), 2);
    Trigger(form, "AOphalen");
    maand->setCurrentIndex(1);
    EXPECT_FALSE(form->SelectieFilter().isEmpty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape on the box goes back to the empty entry, and the filter goes with it.
    QApplication::sendEvent(maand, &escape);
    EXPECT_EQ(maand->currentIndex(), 0);
    EXPECT_TRUE(form->SelectieFilter().isEmpty());
    maand->setCurrentIndex(1);
    // The filter spans the whole month, 1 to 31 October, though the fetched range is a single day.
    EXPECT_EQ(form->SelectieFilter(),
              S("((IMV_REGISTRATIEMOMENT>='01/10/2023') AND (IMV_REGISTRATIEMOMENT<='31/10/2023'))"));
    TDataSet* selectie = form->findChild<TQumoDBgrid*>(S("GRSelectie"))->DataSource()->DataSet();
    // With exactly one record the cursor needs no Locate, and "Volgende" has no variant to go to.
    ASSERT_EQ(selectie->RecordCount(), 1);
    Trigger(form, "ABeginVerificatie");
    ASSERT_TRUE(form->OpCursistenPagina());
    FDialogs.Clear();
    Trigger(form, "ANext");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Einde van selectie ingerichte modulevarianten")});
    EXPECT_FALSE(form->OpCursistenPagina());
    // Leaving the participants' page also lets go of the careers' dataset.
    EXPECT_FALSE(form->Loopbanen().Dataset());
}

TEST_F(VwoverificatieTest, TheThreePrintsCarryTheVariantAndTheirParticipants)
{
    TVWOVerificatieForm* form = Verifieer();
    ASSERT_NE(form, nullptr);
    QStringList params;
    // Runs for the prints in turn and overwrites the list, so the checks after the loop see the
    // parameters of the last print.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const struct
    {
        const char* Rapport;
        std::vector<const char*> Wel;
        // Names that must be absent prove that a list leaves participants out; the report itself
        // has none to exclude.
        std::vector<const char*> Niet;
    } cases[] = {
        {"Verificatieverslag", {"Verificatieverslag", "NT2-VER", "Geerts", "Francken", "Niet inschrijfbaar"}, {}},
        {"Lijst cursisten - geen Belgische nationaliteit", {"geen Belgische nationaliteit", "Ceulemans", "Nederlander"},
         {"Geerts", "Bogaert"}},
        {"Lijst cursisten - vrijstelling van inschrijvingsgeld",
         {"vrijstelling van inschrijvingsgeld", "Geerts", "Volledige vrijstelling", "Bogaert", "Declercq"},
         {"Ceulemans", "Elst", "Francken"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rapport);
        const QString pdf = dir.filePath(S("verificatie.pdf"));
        form->ReportExport(S(c.Rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const char* verwacht : c.Wel)
            EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
        for (const char* niet : c.Niet)
            EXPECT_FALSE(tekst.contains(S(niet))) << niet << ": " << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Ingerichte modulevariant 99711, school 7701"))) << tekst.toStdString();
        // The file name is used again, so the old file must go: a print that writes nothing would
        // otherwise be judged by its predecessor's text.
        QFile::remove(pdf);
    }
    EXPECT_TRUE(params.contains(S("IMV_ID=99711"))) << params.join(u' ').toStdString();
    EXPECT_TRUE(params.contains(S("SC_ID=7701")));
    EXPECT_TRUE(params.contains(S("vanafdatum=01/09/2023")));
    EXPECT_TRUE(params.contains(S("totdatum=31/12/2023")));
}

TEST_F(VwoverificatieTest, SettingsWithoutStoredDatesTakeTheSchoolYearOfTheWorkDate)
{
    TVWOVerificatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QDate werkdatum = Qumoctrls::Werkdatum();
    EXPECT_EQ(form->findChild<TQumoDBDateEdit*>(S("DETot"))->Date(), werkdatum);
    // Without stored dates the range runs from the first day of the work date's school year up to
    // the work date itself, so the expectation moves with that date.
    EXPECT_EQ(form->findChild<TQumoDBDateEdit*>(S("DEVan"))->Date(), Dbchecks::GetSchooljaarStartFrom(werkdatum));
    // Casting the index needs the colours to be numbered from 0 without gaps up to AantalKleuren.
    for (int i = 0; i < TVWOVerificatieForm::AantalKleuren; ++i)
        EXPECT_EQ(form->Kleur(TVWOVerificatieForm::TKleur(i)), Qumocalcolors::clBtnFace);
}

} // namespace
