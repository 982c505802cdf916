// The common pickers and dialogs, as tables of what the user does and what
// the caller gets.

#include "Schermtest.h"

#include "Dlgselectbic.h"
#include "Dlgcodaextragegevens.h"
#include "Dlgdatetime.h"
#include "Dlgperiode.h"
#include "Frmdaterange.h"
#include "Dlgfieldselector.h"
#include "Dlgkopieerstageuurrooster.h"
#include "Dlgselectiscontactpersoon.h"
#include "Dlgselectlvsrollen.h"
#include "Fraselectlvsrollen.h"
#include "Frmerrorlist.h"
#include "Frmselectistekst.h"
#include "Frmselectlijst.h"
#include "Frmselectparam.h"
#include "Pickerbasis.h"
#include "checks/Bankiban.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "Testpaths.h"
#include "Datasetkolom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Drives the pickers and dialogs through their own controls and checks the answers they hand back.
// Functions that run a dialog modally block until it closes, so a test first queues a WhenModal
// handler that plays the user and then makes the call. The other forms are built directly and
// clicked, typed into or sent key events. The fixture base supplies DM, the data the screens read,
// and Dialogs, which answers message and input boxes from a queue and records them. The bank tests
// share two helpers that turn a text table into bank data.
class PickerTest : public SchermTest
{
};

// --- fixed texts

TEST_F(PickerTest, FixedTextsJoinInTheOrderTheyWereSelected)
{
    struct TCase
    {
        QList<int> Rows; // GOED 0, INZET 1, STUDIE 2
        // nullptr leaves the separator box as the dialog filled it, a single space; an empty
        // string really clears the box.
        const char* Separator;
        bool Ok;
        const char* Expected;
    };
    // The first case selects row 2 before row 0 and expects the STUDIE text first, so the order of
    // selecting counts and not the order of the rows. The last case selects two rows and cancels,
    // which must give the same empty answer as OK with nothing selected.
    const TCase cases[] = {
        {{2, 0}, nullptr, true, "Studeer de lessen regelmatig. Goed gewerkt."},
        {{0, 1, 2}, " / ", true, "Goed gewerkt. / Blijf je zo inzetten. / Studeer de lessen regelmatig."},
        {{1}, "", true, "Blijf je zo inzetten."},
        {{}, nullptr, true, ""},
        {{0, 2}, nullptr, false, ""},
    };
    for (const TCase& c : cases) {
        // Queued before SelectISTekst is called, because that call does not return until the
        // handler has clicked a button. Capturing the case by reference works since the handler
        // runs inside the same loop pass.
        WhenModal([&c](QWidget& modal) {
            auto* form = dynamic_cast<TSelectISTekstForm*>(&modal);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Caption(), QStringLiteral("Vaste tekst selecteren"));
            EXPECT_EQ(form->EDScheidingstekens()->text(), QStringLiteral(" "));
            for (int row : c.Rows)
                form->Selection().Select(row);
            if (c.Separator)
                form->EDScheidingstekens()->setText(QString::fromUtf8(c.Separator));
            (c.Ok ? form->BSelecteer() : form->BAnnuleren())->click();
        });
        EXPECT_EQ(SelectISTekst(1, QStringLiteral("RAPP"), DM.get()), QString::fromUtf8(c.Expected));
    }
}

TEST_F(PickerTest, TheRefreshKeyReadsTheFixedTextsAgain)
{
    TSelectISTekstForm form;
    Basescreens::InitDataModule(form, DM.get());
    form.OpenTeksten(2, QStringLiteral("RAPP"));
    EXPECT_EQ(form.CDSTeksten()->RecordCount(), 1);
    // Written straight to the database, past the form, so the form can learn of the row only by
    // reading again.
    Exec(QStringLiteral(
        "INSERT INTO INSTELLINGTEKST (TC_ID, TC_INSTELLING_FK, TC_TYPE, TC_CODE, TC_OMSCHRIJVING) "
        "VALUES (50, 2, 'RAPP', 'BUIS', 'Een B-attest.')"));
    // The cached list keeps its rows until it is refreshed.
    form.OpenTeksten(2, QStringLiteral("RAPP"));
    EXPECT_EQ(form.CDSTeksten()->RecordCount(), 1);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(&form, &f5);
    // A plain QWidget ignores a key it has no use for, so an accepted event shows that the form
    // handled F5 itself.
    EXPECT_TRUE(f5.isAccepted());
    EXPECT_EQ(form.CDSTeksten()->RecordCount(), 2);
    Exec(QStringLiteral("DELETE FROM INSTELLINGTEKST WHERE TC_ID = 50"));
    // Ctrl+R must refresh just as F5 does: with row 50 deleted behind the form's back, the count
    // goes from 2 to 1 only if the texts are read again.
    QKeyEvent ctrlR(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier);
    QApplication::sendEvent(&form, &ctrlR);
    EXPECT_EQ(form.CDSTeksten()->RecordCount(), 1);
}

// --- the dual list

class TTestLijstForm : public TSelectieLijstForm
{
public:
    // The hook that decides on and fills one moved row. It reads the current available row and
    // writes the current selected row; it does no Append or Post, so the base form has to take
    // care of those. Returning false refuses the row.
    bool AvailableToSelected() override
    {
        const QString code = CDSAvailable()->FieldByName(QStringLiteral("CODE"))->AsString();
        if (code == QLatin1String("NEE"))
            return false;
        CDSSelected()->FieldByName(QStringLiteral("CODE"))->SetAsString(code);
        return true;
    }
};

TEST_F(PickerTest, TheDualListMovesSelectedAndAllRows)
{
    TTestLijstForm form;
    // The selected rows get their column here, before any move, because AvailableToSelected writes
    // to CODE.
    form.CDSSelected()->FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 10);
    form.CDSSelected()->CreateDataSet();
    EXPECT_FALSE(form.BAdd()->isEnabled());
    EXPECT_FALSE(form.BAddAll()->isEnabled());
    // The derived screen fills the available rows as a packet.
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 10);
    rows.CreateDataSet();
    // The refused row stands second, so that Add all has to carry on past a refusal to reach C and
    // D.
    for (const char* code : {"A", "NEE", "C", "D"}) {
        rows.Append();
        rows.FieldByName(QStringLiteral("CODE"))->SetAsString(QString::fromLatin1(code));
        rows.Post();
    }
    form.CDSAvailable()->LoadFromPacket(rows.ToPacket());
    // Opening the available rows copies them into the look-up rows.
    EXPECT_EQ(Datasetkolom::Waarden(*form.CDSLookup(), "CODE"), (QStringList{"A", "NEE", "C", "D"}));
    EXPECT_TRUE(form.BAddAll()->isEnabled());
    EXPECT_FALSE(form.BRemoveAll()->isEnabled());

    // Row 3 is selected before row 0, so the move must give D, A and not the list order A, D.
    form.AvailableSelection().Select(3);
    form.AvailableSelection().Select(0);
    EXPECT_TRUE(form.BAdd()->isEnabled());
    form.BAdd()->click();
    EXPECT_EQ(Datasetkolom::Waarden(*form.CDSSelected(), "CODE"), (QStringList{"D", "A"}));
    EXPECT_TRUE(form.BRemoveAll()->isEnabled());

    // Add all skips the row the screen refuses and returns to its row.
    form.CDSAvailable()->SetRecNo(3);
    form.BAddAll()->click();
    // D and A come from the first move; Add all then adds A, C and D. Moving copies a row and
    // leaves it available, and duplicates are not filtered out, hence the second A.
    EXPECT_EQ(Datasetkolom::Waarden(*form.CDSSelected(), "CODE"), (QStringList{"D", "A", "A", "C", "D"}));
    EXPECT_EQ(form.CDSAvailable()->RecNo(), 3);

    // Rows 0 and 2 of D, A, A, C, D are the first D and the second A, so A, C, D must remain. Were
    // the second index applied after the first row had gone, it would hit C and leave A, A, D.
    form.SelectedSelection().Select(0);
    form.SelectedSelection().Select(2);
    ASSERT_TRUE(form.BRemove()->isEnabled());
    form.BRemove()->click();
    EXPECT_EQ(Datasetkolom::Waarden(*form.CDSSelected(), "CODE"), (QStringList{"A", "C", "D"}));
    // Rows are left, but the removal has cleared the selection, and this button follows the
    // selection. Remove all follows the row count instead and goes off once the list is empty.
    EXPECT_FALSE(form.BRemove()->isEnabled());
    form.BRemoveAll()->click();
    EXPECT_TRUE(form.CDSSelected()->IsEmpty());
    EXPECT_FALSE(form.BRemoveAll()->isEnabled());
    form.CDSAvailable()->Close();
    // The look-up rows follow the available rows both ways: filled when those open, closed when
    // those close.
    EXPECT_FALSE(form.CDSLookup()->Active());
}

TEST_F(PickerTest, TheErrorListShowsItsLinesAndCloses)
{
    TErrorListForm form;
    form.SetCaption(QStringLiteral("Fouten bij het inlezen"));
    form.SetLines({QStringLiteral("Lijn 1: geen naam"), QStringLiteral("Lijn 4: geen datum")});
    // Shown before the checks, because a child of a hidden window never counts as visible and the
    // check on BAfdrukken would then prove nothing.
    form.show();
    EXPECT_EQ(form.Lines(), (QStringList{"Lijn 1: geen naam", "Lijn 4: geen datum"}));
    EXPECT_FALSE(form.BAfdrukken()->isVisible());
    EXPECT_EQ(form.BSluiten()->text(), QStringLiteral("&Sluiten"));
    form.BSluiten()->click();
    EXPECT_FALSE(form.isVisible());
    // The form can be shown again after closing; this second round tests Escape as the other way
    // out.
    form.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
    EXPECT_FALSE(form.isVisible());
}

// --- code tables

TEST_F(PickerTest, CodeTablePickerOpensOnTheValueAndAnswersTheChosenRow)
{
    // NATIONALITEIT: BE 4, FR 6, NL 5.
    struct TIdCase
    {
        qint64 Current;
        int MoveBy;
        bool Ok;
        qint64 Expected;
    };
    // One step from BE 4 lands on FR 6, since the rows do not run in ID order. An ID of 0 matches
    // no row, so the picker stands on the first row and OK answers 4. Cancel answers -1 even
    // though the picker stood on a valid row.
    for (const TIdCase& c :
         {TIdCase{5, 0, true, 5}, TIdCase{0, 0, true, 4}, TIdCase{4, 1, true, 6}, TIdCase{5, 0, false, -1}}) {
        WhenModal([c](QWidget& modal) {
            auto* form = dynamic_cast<TSelectParameterForm*>(&modal);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Caption(), QStringLiteral("Selecteer de juiste waarde"));
            EXPECT_EQ(form->BOk()->text(), QStringLiteral("OK"));
            EXPECT_EQ(form->BCancel()->text(), QStringLiteral("Annuleren"));
            // The last argument of SelectParameter decides whether the extra column shows: false
            // here, true in the second table below.
            EXPECT_FALSE(form->CDSParam()->FieldByName(QStringLiteral("P_EXTRA"))->Visible());
            form->CDSParam()->MoveBy(c.MoveBy);
            (c.Ok ? form->BOk() : form->BCancel())->click();
        });
        EXPECT_EQ(SelectParameter(DM.get(), QStringLiteral("NATIONALITEIT"), c.Current, false), c.Expected)
            << c.Current;
    }
    // This overload looks the value up in the given field and answers from that same field, so a
    // description goes in and a description comes out. An empty value falls back to the first row,
    // BE, and cancel gives an empty string.
    struct TTextCase
    {
        TParamField Field;
        const char* Value;
        bool Ok;
        const char* Expected;
    };
    for (const TTextCase& c :
         {TTextCase{pfCode, "NL", true, "NL"}, TTextCase{pfCode, "", true, "BE"},
          TTextCase{pfOmschrijving, "Fransman", true, "Fransman"}, TTextCase{pfCode, "FR", false, ""}}) {
        WhenModal([c](QWidget& modal) {
            auto* form = dynamic_cast<TSelectParameterForm*>(&modal);
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->CDSParam()->FieldByName(QStringLiteral("P_EXTRA"))->Visible());
            // Accepting goes through a double click on the grid here, which must work like the OK
            // button used in the first table.
            if (c.Ok)
                form->DBGParam()->OnDblClick();
            else
                form->BCancel()->click();
        });
        EXPECT_EQ(SelectParameter(DM.get(), QStringLiteral("NATIONALITEIT"), c.Field,
                                  QString::fromLatin1(c.Value), true),
                  QString::fromLatin1(c.Expected))
            << c.Value;
    }
    EXPECT_EQ(ParamFieldName(pfID), QStringLiteral("p_ID"));
    EXPECT_EQ(ParamFieldName(pfExtra), QStringLiteral("p_Extra"));
}

// --- dates

TEST_F(PickerTest, DateAndTimeNeedsADateAndATimeOtherThanMidnight)
{
    struct TCase
    {
        QDate Date;
        QTime Time;
        bool OkEnabled;
    };
    // Midnight stands for a time not filled in, so 00:00 keeps OK disabled while 00:01 is enough
    // to enable it. The date has to be valid as well.
    for (const TCase& c :
         {TCase{QDate(2025, 10, 3), QTime(0, 0), false}, TCase{QDate(2025, 10, 3), QTime(8, 30), true},
          TCase{QDate(), QTime(8, 30), false}, TCase{QDate(2025, 10, 3), QTime(0, 1), true}}) {
        TDateTimeDialog dialog;
        dialog.EDDatum()->SetDate(c.Date);
        dialog.EDTijd()->setTime(c.Time);
        EXPECT_EQ(dialog.BOK()->isEnabled(), c.OkEnabled) << c.Time.toString().toStdString();
    }
    TDateTimeDialog dialog;
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Geef datum en tijd"));
    dialog.SetTijdstip(QDateTime(QDate(2025, 12, 24), QTime(14, 45)));
    EXPECT_EQ(dialog.EDDatum()->Date(), QDate(2025, 12, 24));
    EXPECT_EQ(dialog.EDTijd()->time(), QTime(14, 45));
    EXPECT_EQ(dialog.Tijdstip(), QDateTime(QDate(2025, 12, 24), QTime(14, 45)));
    // The dialog is not shown in this test, so isVisible would be false whatever happened;
    // isHidden reads the state of the box itself. The box appears when it gets a text and goes
    // again when the text is emptied.
    EXPECT_TRUE(dialog.CBVink()->isHidden());
    dialog.SetVinkText(QStringLiteral("Ook verwittigen"));
    EXPECT_FALSE(dialog.CBVink()->isHidden());
    dialog.SetVink(true);
    EXPECT_TRUE(dialog.GetVink());
    dialog.SetVinkText(QString());
    EXPECT_TRUE(dialog.CBVink()->isHidden());
}

TEST_F(PickerTest, PeriodChecksInOrder)
{
    struct TCase
    {
        QDate Van;
        QDate Tot;
        bool Strict;
        const char* Error; // nullptr: accepted
    };
    const QDate d1(2025, 9, 1), d2(2025, 12, 31);
    // The rows pin down which check speaks first. With both dates missing, the \"van\" message
    // wins. Reversed dates under the strict rule give the general order message, not the strict
    // one, which is kept for equal dates.
    const TCase cases[] = {
        {QDate(), QDate(), false, "Geen van datum ingegeven"},
        {d1, QDate(), false, "Geen tot datum ingegeven"},
        {d2, d1, true, "De \"van\" datum moet voor \"tot\" datum liggen"},
        {d1, d1, true, "De \"van\" datum moet strikt voor de \"tot\" datum liggen"},
        {d1, d1, false, nullptr},
        {d1, d2, true, nullptr},
    };
    for (const TCase& c : cases) {
        TPeriodeDialog dialog;
        dialog.SetStrict(c.Strict);
        dialog.SetD(0, c.Van);
        dialog.SetD(1, c.Tot);
        try {
            dialog.CheckPeriode();
            // Reached only when CheckPeriode raised nothing, so a case that expects a message
            // fails here if the period is accepted.
            EXPECT_EQ(c.Error, nullptr);
        } catch (const EClientError& e) {
            ASSERT_NE(c.Error, nullptr) << e.Message().toStdString();
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Error));
        }
    }
    TPeriodeDialog dialog;
    // The dialog has just the dates 0 and 1. Setting index 2 is ignored: it reads back as invalid
    // and does not end up in date 0 either.
    dialog.SetD(2, d1);
    EXPECT_FALSE(dialog.GetD(2).isValid());
    EXPECT_FALSE(dialog.GetD(0).isValid());
}

TEST_F(PickerTest, PeriodDialogStaysOpenOnARefusalAndWritesBackOnOk)
{
    // Both variables are input and output: they fill the dialog when it opens and take the user's
    // dates on OK.
    QDate van(2025, 9, 1), tot(2025, 9, 1);
    // Equal dates under the strict rule: refused, the dialog stays with the
    // user's dates; then a later end date passes.
    WhenModal([](QWidget& modal) {
        auto* dialog = dynamic_cast<TPeriodeDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        dialog->BOK()->click();
        // The refusal shows a message, which Dialogs answers, and leaves the dialog open, so the
        // same handler can correct the date and press OK again.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->GetD(1), QDate(2025, 9, 1));
        dialog->EDTot()->SetDate(QDate(2025, 9, 30));
        dialog->BOK()->click();
    });
    EXPECT_TRUE(GetPeriodeDatums(van, tot, true));
    // Exactly one message is recorded, so the second OK, with 1 to 30 September, passed without a
    // complaint.
    EXPECT_EQ(Dialogs.Texts(), (QStringList{"De \"van\" datum moet strikt voor de \"tot\" datum liggen"}));
    EXPECT_EQ(tot, QDate(2025, 9, 30));
    // Cancel writes nothing.
    WhenModal([](QWidget& modal) {
        auto* dialog = dynamic_cast<TPeriodeDialog*>(&modal);
        // Changed on purpose before cancelling: the caller's date must still be 1 September 2025
        // afterwards, not 1 January 2024.
        dialog->EDVan()->SetDate(QDate(2024, 1, 1));
        dialog->BAnnuleren()->click();
    });
    EXPECT_FALSE(GetPeriodeDatums(van, tot, false));
    EXPECT_EQ(van, QDate(2025, 9, 1));
}

TEST_F(PickerTest, DateRangeNeedsBothDatesInOrder)
{
    struct TCase
    {
        QDate Begin;
        QDate Einde;
        bool Ok;
    };
    // Here a bad range disables OK rather than raising an error on checking. Equal dates are
    // allowed, so 31 January to 31 January passes while 1 February to 31 January does not.
    for (const TCase& c :
         {TCase{QDate(2025, 1, 1), QDate(2025, 1, 31), true},
          TCase{QDate(2025, 1, 31), QDate(2025, 1, 31), true},
          TCase{QDate(2025, 2, 1), QDate(2025, 1, 31), false}, TCase{QDate(), QDate(2025, 1, 31), false},
          TCase{QDate(2025, 1, 1), QDate(), false}}) {
        TDateRangeForm form;
        form.SetDatum(0, c.Begin);
        form.SetDatum(1, c.Einde);
        EXPECT_EQ(form.BOK()->isEnabled(), c.Ok);
        // The dates are kept even when they are missing or in the wrong order; only the button
        // reacts. An index other than 0 or 1 reads as an invalid date.
        EXPECT_EQ(form.GetDatum(0), c.Begin);
        EXPECT_EQ(form.GetDatum(1), c.Einde);
        EXPECT_FALSE(form.GetDatum(5).isValid());
    }
}

// --- banks

// The lines of data/ibantabel.txt, written by tools/ibantabel.py with
// python3-stdnum.
struct TStdnumTabel
{
    QList<QStringList> Banken;  // code, BIC, bank
    QList<QStringList> Nummers; // account, IBAN, BIC
};

// Splits each line at the semicolons; the first part says which list the rest belongs to and is
// dropped. Other lines, such as an empty last one, are skipped.
TStdnumTabel LeesStdnumTabel()
{
    TStdnumTabel tabel;
    QFile file(Testpaths::Path(Testpaths::DataDir, "/ibantabel.txt"));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. A file that does not open gives an empty table, and the size
    // checks in the tests that use it then stop them.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(';'));
        if (parts.first() == QLatin1String("BANK"))
            tabel.Banken.append(parts.mid(1));
        else if (parts.first() == QLatin1String("NR"))
            tabel.Nummers.append(parts.mid(1));
    }
    return tabel;
}

// A bank table from the stdnum lines.
std::unique_ptr<TIBANData> StdnumBanken(const TStdnumTabel& tabel)
{
    // A dataset in memory with the columns the bank data is loaded from. It is gone when this
    // function returns, so the loaded data must not depend on it.
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("BI_ID"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("BI_CODE"), TFieldType::ftString, 11);
    rows.FieldDefs().Add(QStringLiteral("BI_BANK"), TFieldType::ftString, 80);
    rows.FieldDefs().Add(QStringLiteral("BN_PREFIX"), TFieldType::ftInteger);
    rows.CreateDataSet();
    int id = 0;
    for (const QStringList& bank : tabel.Banken) {
        rows.Append();
        rows.FieldByName(QStringLiteral("BI_ID"))->SetAsInteger(++id);
        rows.FieldByName(QStringLiteral("BI_CODE"))->SetAsString(bank.at(1));
        rows.FieldByName(QStringLiteral("BI_BANK"))->SetAsString(bank.at(2));
        // The bank code becomes a number, so leading zeros are lost: 001 is stored as 1.
        rows.FieldByName(QStringLiteral("BN_PREFIX"))->SetAsInteger(bank.at(0).toInt());
        rows.Post();
    }
    // After the appends the dataset stands on its last row; this puts it back at the start before
    // the load.
    rows.First();
    auto data = std::make_unique<TIBANData>();
    data->LoadFromDataSet(&rows);
    return data;
}

TEST_F(PickerTest, IbanAndBicAgreeWithStdnum)
{
    const TStdnumTabel tabel = LeesStdnumTabel();
    // Guards against a missing or cut-off table, with which the loop below would pass without
    // testing anything.
    ASSERT_GT(tabel.Nummers.size(), 100);
    const std::unique_ptr<TIBANData> banken = StdnumBanken(tabel);
    for (const QStringList& nummer : tabel.Nummers) {
        // Typed as on a statement, with dashes.
        const QString bban = nummer.at(0);
        // Cuts the twelve digits into 3, 7 and 2: 539007547034 is typed as 539-0075470-34. The
        // answer is queued first, because GetIBANFromBBAN asks for its input straight away.
        Dialogs.ExpectInput(bban.left(3) + QLatin1Char('-') + bban.mid(3, 7) + QLatin1Char('-') +
                            bban.right(2));
        EXPECT_EQ(GetIBANFromBBAN(QString()), nummer.at(1)) << bban.toStdString();
        EXPECT_EQ(banken->BIBANToBIC(nummer.at(1)), nummer.at(2)) << bban.toStdString();
    }
    // A fixed example that does not depend on the table file. The last two digits check the first
    // ten: 5390075470 modulo 97 is 34.
    EXPECT_EQ(Bankiban::BBankToIBAN(QStringLiteral("539007547034")), QStringLiteral("BE68539007547034"));
}

TEST_F(PickerTest, AnInvalidAccountIsAskedAgain)
{
    // A valid number is offered as it was given.
    Dialogs.ExpectInputCancel(QStringLiteral("Geef een geldig Belgisch bankrekeningnummer:"));
    // Cancel gives an empty answer even though the number offered in the box was valid.
    EXPECT_EQ(GetIBANFromBBAN(QStringLiteral("539007547034")), QString());
    EXPECT_EQ(Dialogs.Last().Input, QStringLiteral("539007547034"));
    EXPECT_EQ(Dialogs.Last().Caption,
              QStringLiteral("Omzetting Belgisch bankrekening (BBAN) nummer naar IBAN"));
    // An invalid one is not.
    Dialogs.Clear();
    Dialogs.ExpectInputCancel();
    // Ends in 35 where the check digits have to be 34. A bad number passed in by the caller is
    // dropped and the box opens empty, unlike a bad number typed by the user, which is offered
    // again below.
    GetIBANFromBBAN(QStringLiteral("539007547035"));
    EXPECT_EQ(Dialogs.Last().Input, QString());

    // A wrong number: the message, then the box again with what was typed.
    Dialogs.Clear();
    Dialogs.ExpectInput(QStringLiteral("539 0075470 35"));
    Dialogs.ExpectInputCancel();
    EXPECT_EQ(GetIBANFromBBAN(QString()), QString());
    // Three records: the first input box, the message, and the input box that is then cancelled.
    ASSERT_EQ(Dialogs.Count(), 3);
    // The message quotes the number twice: first as it was typed, then regrouped with dashes.
    EXPECT_EQ(
        Dialogs.Records().at(1).Text,
        QStringLiteral("\"539 0075470 35\" is geen geldig bankrekeningnummer: \"Ongeldig bankrekeningnummer: "
                       "539-0075470-35\"\nGelieve een correct bankrekeningnummer in te geven"));
    EXPECT_EQ(Dialogs.Records().at(2).Input, QStringLiteral("539 0075470 35"));

    Dialogs.Clear();
    // Two rounds: 12 is too short and is asked again, after which the same account with dots as
    // separators is accepted. The separators do not matter, only the digits.
    Dialogs.ExpectInput(QStringLiteral("12"));
    Dialogs.ExpectInput(QStringLiteral("539.0075470.34"));
    EXPECT_EQ(GetIBANFromBBAN(QString()), QStringLiteral("BE68539007547034"));
}

TEST_F(PickerTest, BankPickerFiltersOnTheNameAndChoosesARow)
{
    TSelectBICForm form;
    form.SetQumoAdmin(DM.get());
    EXPECT_EQ(form.Caption(), QStringLiteral("BIC code opzoeken"));
    EXPECT_EQ(form.GRBanken()->columnWidth(0), 64);
    EXPECT_EQ(form.GRBanken()->columnWidth(1), 338);
    // Sorted on the name in lower case.
    ASSERT_EQ(form.RowCount(), 5);
    EXPECT_EQ(form.GRBanken()->item(0, 1)->text(), QStringLiteral("Belfius Bank"));
    EXPECT_EQ(form.GRBanken()->item(3, 0)->text(), QStringLiteral("KREDBEBB"));

    struct TCase
    {
        const char* Zoek;
        QStringList Bics;
    };
    // The search looks inside the name and ignores case: \"bank\" finds both Belfius Bank and KBC
    // Bank, in the order of the list.
    for (const TCase& c : {TCase{"BNP", {"GEBABEBB"}}, TCase{"bank", {"GKCCBEBB", "KREDBEBB"}},
                           TCase{"ING", {"BBRUBEBB"}}, TCase{"geen", {}}}) {
        form.EDZoek()->setText(QString::fromLatin1(c.Zoek));
        QStringList bics;
        for (const TBankTrio* trio : form.Lijst())
            bics << trio->Bic();
        EXPECT_EQ(bics, c.Bics) << c.Zoek;
        // The header plus the matches, but at least one row under the header: \"bank\" gives 1 + 2
        // = 3, and \"geen\" gives 1 + 1 = 2, the second being an empty row.
        EXPECT_EQ(form.RowCount(), 1 + std::max<int>(c.Bics.size(), 1));
    }
    // Nothing matched: OK on the empty row does nothing.
    form.SetRow(1);
    form.BOK()->click();
    // A result of 0 means the form has not been closed with an answer.
    EXPECT_EQ(form.ModalResult(), 0);
    EXPECT_EQ(form.GetBIC(), QString());

    form.EDZoek()->setText(QStringLiteral("kbc"));
    // Row 1 is the first row under the header, here the one bank that matches.
    form.SetRow(1);
    form.BOK()->click();
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(form.GetBIC(), QStringLiteral("KREDBEBB"));
    EXPECT_EQ(form.GetBank(), QStringLiteral("KBC Bank"));
}

TEST_F(PickerTest, SetBICMakesItsRowCurrentAndScrollsItIntoView)
{
    const TStdnumTabel tabel = LeesStdnumTabel();
    const std::unique_ptr<TIBANData> banken = StdnumBanken(tabel);
    TSelectBICForm form;
    // The form gets a plain pointer. The bank data is declared before the form and so is destroyed
    // after it.
    form.SetBankData(banken.get());
    ASSERT_GT(form.Lijst().size(), 12);
    struct TCase
    {
        int Index;
        int Row;
        int TopRow;
    };
    // The row is the index plus 1 for the header. Rows 1, 4 and 6 become the top row themselves;
    // rows 7 and 11 get five rows above them, so the tops are 7 - 5 = 2 and 11 - 5 = 6. The cases
    // run on one form, so each starts from the scroll position of the one before.
    for (const TCase& c :
         {TCase{10, 11, 6}, TCase{3, 4, 4}, TCase{5, 6, 6}, TCase{6, 7, 2}, TCase{0, 1, 1}}) {
        // Passed in lower case to show that the search for the BIC ignores case.
        form.SetBIC(form.Lijst().at(c.Index)->Bic().toLower());
        EXPECT_EQ(form.Row(), c.Row) << c.Index;
        EXPECT_EQ(form.TopRow(), c.TopRow) << c.Index;
    }
    // Unknown or empty: nothing changes.
    form.SetBIC(QStringLiteral("XXXXBEBB"));
    form.SetBIC(QString());
    EXPECT_EQ(form.Row(), 1);
}

// --- roles, days, contact persons, payment files, fields

TEST_F(PickerTest, RolesFrameMaskHasTheBitOfEachTickedRole)
{
    // A school with four roles: the boxes of the other ids keep their number.
    Exec(QStringLiteral("DELETE FROM LVSROL WHERE LVR_ID > 4"));
    TSelectLVSRollenForm form;
    form.InitRollen(DM->GetLVSRollen());
    TSelectLVSRollenFrame* frame = form.Frame();
    EXPECT_EQ(frame->Box(1)->text(), QStringLiteral("Leerkracht"));
    EXPECT_EQ(frame->Box(4)->text(), QStringLiteral("Directie"));
    EXPECT_EQ(frame->Box(5)->text(), QStringLiteral("Rol 5"));
    EXPECT_EQ(frame->Box(16)->text(), QStringLiteral("Rol 16"));
    frame->Box(1)->setChecked(true);
    frame->Box(3)->setChecked(true);
    // Box n stands for bit n, and bit 0 is not used: boxes 1 and 3 give 2 + 8 = 10.
    EXPECT_EQ(form.GetR(), 10);
    // Setting a mask replaces all ticks, so box 1 goes off. Bit 16 has no role in this school, yet
    // it must survive the round trip through the boxes and not be dropped.
    form.SetR((1 << 2) | (1 << 16));
    EXPECT_FALSE(frame->Box(1)->isChecked());
    EXPECT_TRUE(frame->Box(2)->isChecked());
    EXPECT_TRUE(frame->Box(16)->isChecked());
    EXPECT_EQ(form.GetR(), (1 << 2) | (1 << 16));
    form.SetT(QStringLiteral("Welke rollen?"));
    EXPECT_EQ(form.GetT(), QStringLiteral("Welke rollen?"));
    // The left panel takes half the frame.
    TSelectLVSRollenFrame los;
    los.resize(400, 300);
    // Shown, with its events processed, because Qt lays out a widget when it is shown or resized.
    // The second size checks that the half is worked out again and not just once.
    los.show();
    QApplication::processEvents();
    EXPECT_EQ(los.LeftPanel()->width(), los.contentsRect().width() / 2);
    los.resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(los.LeftPanel()->width(), los.contentsRect().width() / 2);
}

TEST_F(PickerTest, CopyTimetableDisablesTheSourceDay)
{
    TKopieerStageUurroosterForm form;
    EXPECT_EQ(form.Caption(), QStringLiteral("Kopieer uurrooster"));
    // Ticked before day 3 becomes the source, so that SetDag has a tick to clear: a day cannot be
    // copied onto itself.
    form.Box(3)->setChecked(true);
    form.SetDag(3);
    EXPECT_EQ(form.GetDag(), 3);
    EXPECT_EQ(form.Box(3)->text(), QStringLiteral("&Woensdag"));
    EXPECT_FALSE(form.Box(3)->isEnabled());
    EXPECT_FALSE(form.Box(3)->isChecked());
    form.Box(1)->setChecked(true);
    form.Box(5)->setChecked(true);
    // Bit n is day n, so days 1 and 5 give 2 + 32 = 34.
    EXPECT_EQ(form.GetDagen(), 34);
    // Moving the source frees day 3 again and takes day 1 out of the choice, which leaves 32.
    form.SetDag(1);
    EXPECT_TRUE(form.Box(3)->isEnabled());
    EXPECT_FALSE(form.Box(1)->isChecked());
    EXPECT_EQ(form.GetDagen(), 32);
}

TEST_F(PickerTest, ContactPersonPickerChoosesTheOnlyOne)
{
    TSelectISContactpersoonDialog one;
    one.InitDialog(DM.get(), QStringLiteral("Selecteer de gemandateerde van de inrichtende macht:"),
                   QStringLiteral("VOLMIM"), QStringLiteral("Gemandateerde I.M."), QStringLiteral("Functie"),
                   2, true);
    EXPECT_EQ(one.Caption(), QStringLiteral("Selecteer de gemandateerde van de inrichtende macht:"));
    // There is a single candidate for this type, so it is chosen without a click by the user.
    EXPECT_EQ(one.GetCPID(), 4);
    EXPECT_EQ(one.GetCP(), QStringLiteral("Hilde Verbruggen"));
    EXPECT_EQ(one.LPersoon()->text(), QStringLiteral("Gemandateerde I.M."));
    auto* annuleren = one.findChild<QPushButton*>(QStringLiteral("BCancel"));
    ASSERT_NE(annuleren, nullptr);
    EXPECT_EQ(annuleren->text(), QStringLiteral("Annuleren"));
    EXPECT_FALSE(one.EDFunctie()->isHidden());
    one.EDFunctie()->setText(QStringLiteral("Voorzitter"));
    EXPECT_EQ(one.GetFunctie(), QStringLiteral("Voorzitter"));

    TSelectISContactpersoonDialog two;
    two.InitDialog(DM.get(), QStringLiteral("Ondertekenaar"), QStringLiteral("EDIS"),
                   QStringLiteral("Persoon"), QStringLiteral("Functie"), 2, false);
    // With two candidates the dialog makes no choice of its own: until the user picks one, the ID
    // is -1 and the name is empty.
    EXPECT_EQ(two.CBPersoon()->count(), 2);
    EXPECT_EQ(two.GetCPID(), -1);
    EXPECT_EQ(two.GetCP(), QString());
    // The last argument of InitDialog controls the function field; the label has to disappear
    // along with it.
    EXPECT_TRUE(two.EDFunctie()->isHidden());
    EXPECT_TRUE(two.LFunctie()->isHidden());
    two.CBPersoon()->setCurrentIndex(1);
    EXPECT_EQ(two.GetCP(), QStringLiteral("Ann Smets"));
}

TEST_F(PickerTest, PaymentFileDataKeepsItsRules)
{
    TCodaExtraGegevensForm form;
    form.InitDialog(DM.get());
    // A fresh form starts on the European type, which is why the BIC field is there from the
    // start.
    EXPECT_TRUE(form.GetEuropees());
    EXPECT_FALSE(form.EDBIC()->isHidden());
    form.SetInstelling(1);
    EXPECT_EQ(form.GetInstelling(), 1);

    // The message keeps its first 106 characters.
    form.SetMededeling(QString(120, QLatin1Char('x')));
    EXPECT_EQ(form.GetMededeling().size(), 106);

    // An account gives the BIC of its bank; OK needs the file name too.
    form.SetRekening(QStringLiteral("BE36734012345681"));
    EXPECT_EQ(form.Getrekening(), QStringLiteral("BE36734012345681"));
    // The box shows the name of the account, while Getrekening gives its number.
    EXPECT_EQ(form.CBRekening()->currentText(), QStringLiteral("WERKING"));
    EXPECT_EQ(form.GetBIC(), QStringLiteral("KREDBEBB"));
    EXPECT_FALSE(form.BOk()->isEnabled());
    form.SetBestandsnaam(QStringLiteral("/tmp/betalingen.xml"));
    EXPECT_TRUE(form.BOk()->isEnabled());
    // Clearing the BIC turns OK off again though the account and file name are still filled in:
    // the European type needs all three.
    form.SetBIC(QString());
    EXPECT_FALSE(form.BOk()->isEnabled());

    // The Belgian type needs no BIC.
    form.CBType()->setCurrentIndex(0);
    // Index 0 of the type box is the Belgian type and index 1 the European one. The BIC is still
    // empty here, so OK comes back purely through the change of type.
    EXPECT_FALSE(form.GetEuropees());
    EXPECT_TRUE(form.EDBIC()->isHidden());
    EXPECT_TRUE(form.BOk()->isEnabled());

    // An unknown account empties the BIC and keeps the choice.
    form.CBType()->setCurrentIndex(1);
    // Filled first, so that the empty BIC below can only come from the unknown account and not
    // from the clearing earlier on.
    form.SetBIC(QStringLiteral("GEBABEBB"));
    form.SetRekening(QStringLiteral("BE00000000000000"));
    EXPECT_EQ(form.GetBIC(), QString());
    EXPECT_EQ(form.Getrekening(), QStringLiteral("BE36734012345681"));
}

TEST_F(PickerTest, FieldSelectorAnswersTheCurrentName)
{
    TFieldSelectorForm form;
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The names go in before init, which puts them into the list box.
    form.Fields() << QStringLiteral("LL_NAAM") << QStringLiteral("LL_VOORNAAM") << QStringLiteral("KL_CODE");
    form.init();
    EXPECT_EQ(form.LBVelden()->count(), 3);
    // The list starts without a current row, so the answer is empty until the user picks one.
    EXPECT_EQ(form.getitem(), QString());
    form.LBVelden()->setCurrentRow(1);
    EXPECT_EQ(form.getitem(), QStringLiteral("LL_VOORNAAM"));
    form.BToevoegen()->click();
    // The button closes the form with mrOk; the caller then reads the chosen name through getitem.
    EXPECT_EQ(form.ModalResult(), mrOk);
}

} // namespace
