// The messages of the CIPAL exchange on the demo school, from their menu
// entry: the days proposed, the range read up to the last millisecond of
// the "Tot" day, the kind and document texts, the grid's columns and a list
// nothing can be written to.

#include "Moduletest.h"
#include "accounting/Frmfcipalmessages.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"

#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Both modules are loaded after the base's SetUp, pricelist before billing. A test opens its own
// form, drives it through the helpers below and deletes it at the end.
class CipalmeldingenTest : public TModuleTest
{
protected:
    CipalmeldingenTest() : TModuleTest("CipalmeldingenTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // EXPECT_NE only records a failure and carries on, so a form that is missing or of another
    // class comes back as null. That is why each caller repeats the check with ASSERT_NE before
    // using the pointer.
    TfCipalMessagesForm* Open()
    {
        auto* form =
            dynamic_cast<TfCipalMessagesForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TfCipalMessagesForm")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Each listed message as its time, document, text, kind and main group.
    static QStringList Lijst(TfCipalMessagesForm* form)
    {
        QStringList rijen;
        // This walks the form's own dataset and leaves its cursor at the end, so a test that reads
        // a row afterwards calls First() itself. An empty field stays visible as two bars in a
        // row: "2026-12-15 10:00:00||Inschrijving doorgestuurd|Inschrijvingen|SMZ".
        TDataSet* log = form->CDSSelCommLog;
        for (log->First(); !log->Eof(); log->Next())
            rijen << QStringList{log->FieldByName(S("CDL_CHANGEDON"))->Value().toDateTime().toString(S("yyyy-MM-dd hh:mm:ss")),
                                 log->FieldByName(S("Document"))->AsString(),
                                 log->FieldByName(S("CDL_MESSAGE"))->AsString(), log->FieldByName(S("Type"))->AsString(),
                                 log->FieldByName(S("MG_CODE"))->AsString()}
                         .join(QLatin1Char('|'));
        return rijen;
    }

    static void Ophalen(TfCipalMessagesForm* form, const QDate& van, const QDate& tot)
    {
        // Both dates are set before the click, because the click reads the range from the two
        // editors. click() returns after the connected slots have run, so the list can be compared
        // at once; on a disabled button it does nothing and the previous list would remain.
        form->EDVanafDatum->setDate(van);
        form->EDTotDatum->setDate(tot);
        form->BOphalen->click();
    }
};

TEST_F(CipalmeldingenTest, OpensFromItsMenuOnYesterdayAndToday)
{
    EXPECT_EQ(FormManager().FindFormDef(S("TfCipalMessagesForm"))->MenuPath,
              S("Extra|Meldingen export en import Cipal"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Meldingen export en import Cipal"));
    EXPECT_EQ(form->Group(), S("Meldingen export en import Cipal"));
    EXPECT_EQ(form->TabCaption(), S("Overzicht"));
    EXPECT_EQ(form->EDVanafDatum->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(form->EDTotDatum->date(), QDate::currentDate());
    EXPECT_EQ(form->BOphalen->text(), S("&Ophalen"));
    // Nothing is added, changed or removed.
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanDelete());
    // The dataset itself refuses changes too, so the list stays read-only for code that goes past
    // the form's three permissions.
    EXPECT_TRUE(form->CDSSelCommLog->ReadOnly());
    delete form;
}

TEST_F(CipalmeldingenTest, TheTotDayIsReadToItsLastMillisecond)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The message at 23:59:59 on the 15th is listed, the one at midnight
    // after it not; a message without document has an empty document.
    Ophalen(form, QDate(2026, 12, 15), QDate(2026, 12, 15));
    EXPECT_EQ(Lijst(form), (QStringList{S("2026-12-15 10:00:00||Inschrijving doorgestuurd|Inschrijvingen|SMZ"),
                                        S("2026-12-15 23:59:59|L1 2025-10 1|Betaling ingelezen|Betalingen|BAZ")}));
    // The upper bound is the last millisecond of the day and not the next midnight. With midnight
    // as an inclusive bound the message of 2026-12-16 00:00:00 would be listed under the 15th.
    EXPECT_EQ(form->CDSSelCommLog->ParamByName(S("CDL_ChangedOn2"))->Value().toDateTime(),
              QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59, 999)));

    // The first day is read from its start; each kind has its text.
    Ophalen(form, QDate(2026, 12, 14), QDate(2026, 12, 16));
    EXPECT_EQ(Lijst(form),
              (QStringList{S("2026-12-14 08:15:00|D1 2025-11 2025120001|Factuur doorgestuurd naar Cipal|Facturen|BAZ"),
                           S("2026-12-14 08:15:02|D1 2025-11 2025120002|Factuur geweigerd : klant onbekend|Facturen|BAZ"),
                           S("2026-12-15 10:00:00||Inschrijving doorgestuurd|Inschrijvingen|SMZ"),
                           S("2026-12-15 23:59:59|L1 2025-10 1|Betaling ingelezen|Betalingen|BAZ"),
                           S("2026-12-16 00:00:00||Opleidingscheque ingelezen|Opleidingscheques|SMZ"),
                           S("2026-12-16 09:30:00||Verbinding met Cipal hersteld|Algemeen|")}));

    // The midnight message left out of the 15th is the first one of the 16th, so consecutive days
    // neither overlap nor lose a message.
    Ophalen(form, QDate(2026, 12, 16), QDate(2026, 12, 16));
    EXPECT_EQ(Lijst(form).size(), 2);
    EXPECT_TRUE(Lijst(form).first().startsWith(S("2026-12-16 00:00:00|")));
    delete form;
}

TEST_F(CipalmeldingenTest, TheGridShowsItsColumnsInOrderWithTheirCaptions)
{
    // 9000000001 does not fit in 32 bits (the signed maximum is 2147483647), so a column or field
    // of that width would spoil it. The update comes before the fetch, and document 1 belongs to
    // the first message of the 14th, which is read back below.
    Exec(S("UPDATE COMMDOC SET CD_REGISTRATION = 9000000001 WHERE CD_ID = 1"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2026, 12, 14), QDate(2026, 12, 14));
    // The order counts here: "Document" stands second, between the time and the message. The
    // captions below are looked up by field name, so the order of that table is free.
    EXPECT_EQ(form->GRMeldingen->VisibleColumns(), (QStringList{S("CDL_CHANGEDON"), S("Document"), S("CDL_MESSAGE"),
                                                                 S("Type"), S("CD_REGISTRATION"), S("MG_CODE")}));
    TDataSet* log = form->CDSSelCommLog;
    const struct
    {
        const char* Veld;
        const char* Titel;
    } titels[] = {{"CDL_CHANGEDON", "Aangemaakt op"}, {"CDL_MESSAGE", "Boodschap"}, {"Type", "Type"},
                  {"Document", "Document"},           {"CD_REGISTRATION", "Registratie"}, {"MG_CODE", "Hoofdgroep"}};
    for (const auto& t : titels)
        EXPECT_EQ(log->FieldByName(S(t.Veld))->DisplayLabel(), S(t.Titel)) << t.Veld;
    log->First();
    EXPECT_EQ(log->FieldByName(S("CD_REGISTRATION"))->AsLargeInt(), 9000000001LL);
    delete form;
}

TEST_F(CipalmeldingenTest, EveryOtherKindIsGeneral)
{
    // TypeTekst is static and needs no form. "1" to "4" have a text of their own; a number on
    // either side of them, an empty value and a letter fall back to "Algemeen".
    const struct
    {
        const char* Type;
        const char* Tekst;
    } cases[] = {{"1", "Facturen"},          {"2", "Inschrijvingen"}, {"3", "Betalingen"}, {"4", "Opleidingscheques"},
                 {"0", "Algemeen"},          {"5", "Algemeen"},       {"", "Algemeen"},    {"F", "Algemeen"}};
    for (const auto& c : cases)
        EXPECT_EQ(TfCipalMessagesForm::TypeTekst(S(c.Type)), S(c.Tekst)) << c.Type;
}

} // namespace
