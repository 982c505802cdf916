// The SEPA mandates on the demo school, opened as a user does: the
// creditor's link "Mandaten", then the mandate's "Fiche". A new mandate's
// reference and defaults, the debtor fetched by code (account holder,
// account, Dom'80 number), the locking of account, reference and creditor
// behind their "Wijzig" questions, the bank's refusals on save, and what
// the server holds after a save.

#include "Pricelisttest.h"

#include "Frmmandaat.h"
#include "Frmschuldeiser.h"
#include "Pdftext.h"
#include "Typing.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Walks through the mandate fiche from the creditor's list: numbering, fetching the debtor,
// changing account or reference, saving and printing. Tests reach the fiche through Lijst and
// Fiche, change it by typing, by clicking its buttons or by writing to its dataset, and then check
// three places: the record in the form, the messages caught by FDialogs, and the rows on the
// server. Answers to questions are set before the click that raises them. The account belongs to
// the pupil or staff member and not to the mandate, so saving a mandate also writes to LEERLING or
// PERSONEEL.
const QString cInfoRekening = S("INFO : de oorspronkelijke bankrekening zal worden doorgegeven");

class MandatenTest : public TPricelistTest
{
protected:
    // Puts the creditor form on the given creditor before following the link, since the list shows
    // the mandates of the current row. The result can be null, which Fiche passes on to the test.
    ToMandatenForm* Lijst(int schuldeiser = 1)
    {
        auto* creditors = OpenFromMenu<TfSchuldeiserForm>();
        EXPECT_NE(creditors, nullptr);
        if (!creditors)
            return nullptr;
        EXPECT_TRUE(creditors->CDSSchuldeiser->Locate(S("SH_ID"), schuldeiser));
        auto* lijst = dynamic_cast<ToMandatenForm*>(creditors->OpenFormLink(S("Mandaten")));
        EXPECT_NE(lijst, nullptr);
        return lijst;
    }

    // A null reference leaves the list on its current row, which is what a creditor without
    // mandates needs. Otherwise the fiche opens on the mandate with that reference.
    TfMandaatForm* Fiche(const char* referte, int schuldeiser = 1)
    {
        ToMandatenForm* lijst = Lijst(schuldeiser);
        if (!lijst)
            return nullptr;
        if (referte) {
            EXPECT_TRUE(lijst->CDSMandaten->Locate(S("MD_IDENTIFICATIE"), S(referte))) << referte;
        }
        auto* fiche = dynamic_cast<TfMandaatForm*>(lijst->OpenFormLink(S("Fiche")));
        EXPECT_NE(fiche, nullptr);
        if (fiche)
            fiche->show();
        return fiche;
    }

    // A creditor of its own with the given pattern and no mandates.
    int NieuweSchuldeiser(const char* patroon)
    {
        Exec(S("INSERT INTO SCHULDEISER (SH_ID, SH_IDENTIFICATIE, SH_NAAM, SH_EERSTEMANDAAT) "
               "VALUES (77, 'BE77ZZZ0000000077', 'Vzw Sportdag', '%1')").arg(S(patroon)));
        return 77;
    }

    // Reads the record and not the edit. The two can differ: an IBAN is kept as BE62310012345661
    // while the edit shows it in groups of four.
    static QString V(TfMandaatForm* fiche, const char* field)
    {
        return fiche->CDSMandaat->FieldByName(S(field))->AsString();
    }
    // Writes to the record without passing through an edit, so the checks made on leaving an edit
    // do not run. The callers start an edit or insert first.
    static void Set(TfMandaatForm* fiche, const char* field, const QString& value)
    {
        fiche->CDSMandaat->FieldByName(S(field))->SetAsString(value);
    }

    // A new mandate for the pupil or staff member of the code.
    void NieuwMandaat(TfMandaatForm* fiche, const char* type, const char* code)
    {
        Trigger(fiche, "ANieuw");
        if (V(fiche, "MD_TYPEIDEN") != S(type))
            Set(fiche, "MD_TYPEIDEN", S(type));
        Typing::Type(fiche->ECode, S(code));
    }

    // The first row of the query, or an empty string when there is none; a missing row thus shows
    // up as a failed comparison.
    QString Stored(const QString& sql) { return Rows(sql).value(0); }
};

TEST_F(MandatenTest, ANewMandateIsNumberedOnFromTheCreditorsPatternAndHighestReference)
{
    const int id = NieuweSchuldeiser("xxxxxx000001");
    TfMandaatForm* fiche = Fiche(nullptr, id);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Fact : Basisgevens-Mandaten Europese domiciliëring-Mandaten : fiche"));
    NieuwMandaat(fiche, "L", "1");
    // Without mandates the pattern itself is the first reference, so counting starts at 000001 and
    // not one further.
    EXPECT_EQ(V(fiche, "MD_IDENTIFICATIE"), S("xxxxxx000001"));
    // The defaults of a new mandate.
    EXPECT_EQ(V(fiche, "MD_SCHULDEISER_FK"), S("77"));
    // Active and first collection are on; the change marks for reference and account and the
    // migration mark are off.
    EXPECT_EQ(V(fiche, "MD_ACTIVE") + V(fiche, "MD_EERSTE") + V(fiche, "MD_WIJZIGIDENTIFICATIE")
                  + V(fiche, "MD_WIJZIGBANKREKENING") + V(fiche, "MD_MIGRATIEDOM80"),
              S("++---"));
    EXPECT_EQ(fiche->CDSMandaat->FieldByName(S("MD_ONDERTEKENING"))->AsDate(), QDate::currentDate());
    EXPECT_EQ(V(fiche, "SH_NAAM"), S("Vzw Sportdag"));
    // The new creditor has no row in SCHULDEISERNAAM yet, and -1 stands for that until the save
    // makes one.
    EXPECT_EQ(V(fiche, "MD_SCHULDEISERNAAM_FK"), S("-1"));
    EXPECT_EQ(V(fiche, "LL_NAAM"), S("Peeters"));
    EXPECT_EQ(fiche->ENaam->text(), S("Peeters"));
    // Typed with spaces, stored without them and shown with them again. The BIC was not typed: it
    // is filled in from the account number.
    Typing::Type(fiche->EDIbanLL, S("BE62 3100 1234 5661"));
    EXPECT_EQ(V(fiche, "LL_BANKREKENING"), S("BE62310012345661"));
    EXPECT_EQ(fiche->EDIbanLL->text(), S("BE62 3100 1234 5661"));
    EXPECT_EQ(V(fiche, "LL_BANKREKENINGBIC"), S("BBRUBEBB"));
    Trigger(fiche, "ABewaren");
    ASSERT_EQ(fiche->CDSMandaat->State(), dsBrowse) << FDialogs.Texts().join(S("\n")).toStdString();

    // The server made the creditor's names row, linked the mandate and
    // wrote the account to the pupil.
    EXPECT_EQ(Rows(S("SELECT SHN_IDENTIFICATIE || '|' || SHN_NAAM FROM SCHULDEISERNAAM WHERE SHN_SCHULDEISER_FK = 77")),
              QStringList{S("BE77ZZZ0000000077|Vzw Sportdag")});
    // Its id is the generator's, so the direct-debit job's next names row
    // cannot take it again.
    EXPECT_EQ(Stored(S("SELECT COUNT(*) FROM SCHULDEISERNAAM WHERE SHN_SCHULDEISER_FK = 77 AND SHN_ID = "
                       "(SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_SCHULDEISERNAAM')")),
              S("1"));
    EXPECT_EQ(Stored(S("SELECT COUNT(*) FROM MANDAAT JOIN SCHULDEISERNAAM ON SHN_ID = MD_SCHULDEISERNAAM_FK "
                       "WHERE MD_IDENTIFICATIE = 'xxxxxx000001'")),
              S("1"));
    // The fiche must take over the new key after the save and not keep showing -1.
    EXPECT_NE(V(fiche, "MD_SCHULDEISERNAAM_FK"), S("-1"));
    EXPECT_EQ(Stored(S("SELECT LL_BANKREKENING || '|' || LL_BANKREKENINGBIC FROM LEERLING WHERE LL_ID = 1")),
              S("BE62310012345661|BBRUBEBB"));

    // The type of the last saved mandate is the next one's; the counter goes on.
    NieuwMandaat(fiche, "L", "2");
    // The last digits go up by one and keep their leading zeros. The names row exists by now, so
    // its key is there from the start.
    EXPECT_EQ(V(fiche, "MD_IDENTIFICATIE"), S("xxxxxx000002"));
    EXPECT_NE(V(fiche, "MD_SCHULDEISERNAAM_FK"), S("-1"));
    Trigger(fiche, "AAnnuleren");

    // With the earlier mandate gone, AB99 is the highest reference of this creditor. It takes
    // precedence over the pattern, and the counter may grow a digit: 99 + 1 gives AB100.
    Exec(S("DELETE FROM MANDAAT WHERE MD_SCHULDEISER_FK = 77"));
    Exec(S("INSERT INTO MANDAAT (MD_ID, MD_SCHULDEISER_FK, MD_TYPEIDEN, MD_IDEN_FK, MD_IDENTIFICATIE) "
           "VALUES (9100, 77, 'L', 3, 'AB99')"));
    NieuwMandaat(fiche, "L", "3");
    EXPECT_EQ(V(fiche, "MD_IDENTIFICATIE"), S("AB100"));
    Trigger(fiche, "AAnnuleren");
}

TEST_F(MandatenTest, APupilsDomiciliationNumberOnEnrolmentIsTakenAndMarkedForMigration)
{
    // The spaces around the number here, and around the names below, must be gone from the new
    // mandate.
    Exec(S("UPDATE INUIT SET IU_DOMICILIERING = ' 310123456737 ' WHERE IU_LEERLING_FK = 6"));
    Exec(S("UPDATE LEERLING SET LL_VADERNAAM = ' Willems ', LL_VADERVOORNAAM = 'Jan ' WHERE LL_ID = 6"));
    // The mandate opened here merely provides a fiche; the new one is made for pupil 6.
    TfMandaatForm* fiche = Fiche("ZD-LL-0004");
    ASSERT_NE(fiche, nullptr);
    NieuwMandaat(fiche, "L", "6");
    EXPECT_EQ(V(fiche, "MD_IDENTIFICATIEDOM80"), S("310123456737"));
    // The record has the twelve digits, the edit shows them as 3-7-2. The last two are the
    // remainder of the first ten divided by 97: 3101234567 leaves 37.
    EXPECT_EQ(fiche->EDDomiciliering->text(), S("310-1234567-37"));
    EXPECT_EQ(V(fiche, "MD_MIGRATIEDOM80"), S("+"));
    EXPECT_EQ(V(fiche, "MD_MIGRATIEDOM80INTERN"), S("+"));
    // The father is the account holder.
    EXPECT_EQ(V(fiche, "MD_REKENINGHOUDER"), S("Willems Jan"));
    // A migration hides the signature date.
    EXPECT_TRUE(fiche->EDOndertekening->isHidden());
    // A wrong number is refused when the edit is left.
    Typing::Type(fiche->EDDomiciliering, S("310123456738"));
    EXPECT_TRUE(FDialogs.Texts().contains(S("Ongeldig domicilieringsnummer"))) << FDialogs.Texts().join(S("\n")).toStdString();
    EXPECT_EQ(V(fiche, "MD_IDENTIFICATIEDOM80"), S("310123456737"));
    // Escape clears it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent does not take ownership, so the one event on the stack can be sent to both edits.
    QApplication::sendEvent(fiche->EDDomiciliering, &escape);
    EXPECT_TRUE(fiche->CDSMandaat->FieldByName(S("MD_IDENTIFICATIEDOM80"))->IsNull());
    QApplication::sendEvent(fiche->EDIbanLL, &escape);
    EXPECT_EQ(V(fiche, "LL_BANKREKENING"), QString());
    Trigger(fiche, "AAnnuleren");
}

// Each refusal of the save, in the order the checks run, on Lars Jacobs's
// mandate ("Eerste", KBC account).
TEST_F(MandatenTest, TheSaveRefusesWhatTheBankDoesNotAccept)
{
    // Each row names a case, the fields to set on the stored mandate, and the one message
    // expected. A row sets just enough to get past the checks before the one it is meant for.
    const struct
    {
        const char* Geval;
        std::vector<std::pair<const char*, const char*>> Velden;
        const char* Tekst;
    } gevallen[] = {
        {"no IBAN", {{"LL_BANKREKENING", ""}}, "Iban ontbreekt"},
        {"no BIC", {{"LL_BANKREKENINGBIC", ""}}, "Bic ontbreekt"},
        {"migration on a following", {{"MD_EERSTE", "-"}, {"MD_MIGRATIEDOM80", "+"}, {"MD_IDENTIFICATIEDOM80", "123456789002"}},
         "Migratie dom'80 mandaat vereist Invordering Eerste"},
        {"account change with migration",
         {{"MD_WIJZIGBANKREKENING", "+"}, {"MD_BANKREKENINGVORIG", "BE63630011111108"}, {"MD_MIGRATIEDOM80", "+"}},
         "Wijziging van iban samen met migratie dom'80 kan niet samen. Er dient in dat geval \r\neen nieuw mandaat met de "
         "nieuwe gegevens van de schuldenaar opgemaakt te worden."},
        {"migration without number", {{"MD_MIGRATIEDOM80", "+"}}, "Gelieve het Dom'80 nr in te vullen"},
        {"reference change without previous", {{"MD_WIJZIGIDENTIFICATIE", "+"}},
         "U wenst een wijziging van de mandaatreferte te melden, maar de vorige mandaatreferte is niet ingevuld."},
        {"other bank on a following",
         {{"MD_EERSTE", "-"}, {"MD_WIJZIGBANKREKENING", "+"}, {"MD_BANKREKENINGVORIG", "BE63630011111108"}},
         "Wijziging Bic vereist Invordering Eerste"},
        {"reference change with migration",
         {{"MD_WIJZIGIDENTIFICATIE", "+"}, {"MD_IDENTIFICATIEVORIG", "ZD-OUD"}, {"MD_MIGRATIEDOM80", "+"},
          {"MD_IDENTIFICATIEDOM80", "123456789002"}},
         "Wijziging mandaatreferte tegelijkertijd met migratie Dom'80 niet aanvaard. Vul gewoon in het veld "
         "Mandaatreferte de correcte referte in en meld dat het om een migratie Dom'80 gaat."},
        {"same reference", {{"MD_WIJZIGIDENTIFICATIE", "+"}, {"MD_IDENTIFICATIEVORIG", "ZD-LL-0004"}},
         "Mandaatreferte is gelijk aan vorige mandaatreferte ???"},
        {"same IBAN", {{"MD_WIJZIGBANKREKENING", "+"}, {"MD_BANKREKENINGVORIG", "BE36734012345681"}},
         "Iban is gelijk aan vorige iban ???"},
    };
    TfMandaatForm* fiche = Fiche("ZD-LL-0004");
    ASSERT_NE(fiche, nullptr);
    // The cases share one fiche. The messages are cleared and the edit cancelled for each, so a
    // case starts from the stored mandate and sees no message but its own.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Geval);
        FDialogs.Clear();
        Trigger(fiche, "AWijzigen");
        for (const auto& [veld, waarde] : geval.Velden)
            Set(fiche, veld, S(waarde));
        Trigger(fiche, "ABewaren");
        // Comparing the whole list also shows that the save stops at the first refusal and does
        // not go on to the next check.
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(geval.Tekst)});
        // A refused save leaves the record in edit with the changes still in it.
        EXPECT_EQ(fiche->CDSMandaat->State(), dsEdit);
        Trigger(fiche, "AAnnuleren");
    }
    // First collection, no migration, no account change: the values from before the loop, so none
    // of the refused edits reached the table.
    EXPECT_EQ(Stored(S("SELECT MD_EERSTE || MD_MIGRATIEDOM80 || MD_WIJZIGBANKREKENING FROM MANDAAT "
                       "WHERE MD_IDENTIFICATIE = 'ZD-LL-0004'")),
              S("+--"));
}

TEST_F(MandatenTest, AnAccountChangeOnAFollowingMandateIsAcceptedWithinTheSameBankAndKeepsTheFirstPreviousAccount)
{
    // Bart De Wilde signed a mandate for another creditor too.
    NieuweSchuldeiser("SP000001");
    // Gives staff member 2 a second mandate, which the message after the save has to mention.
    Exec(S("INSERT INTO MANDAAT (MD_ID, MD_SCHULDEISER_FK, MD_TYPEIDEN, MD_IDEN_FK, MD_IDENTIFICATIE) "
           "VALUES (9200, 77, 'P', 2, 'SP000007')"));
    TfMandaatForm* fiche = Fiche("ZD-PS-0002");
    ASSERT_NE(fiche, nullptr);
    // The debtor is a staff member, so the staff IBAN edit takes the place of the pupil one.
    EXPECT_FALSE(fiche->EDIbanPS->isHidden());
    EXPECT_TRUE(fiche->EDIbanLL->isHidden());
    // Saved: account, reference and creditor are locked.
    for (QWidget* w : std::initializer_list<QWidget*>{fiche->EDIbanPS, fiche->EDMandaatreferte, fiche->CBSchuldeiserNaam})
        EXPECT_FALSE(w->isEnabled());
    // The answer has to be ready before the click, as the question is put and answered while the
    // click is being handled.
    FDialogs.ExpectQuestion(mrNo, S("personeelsfiche"));
    fiche->BBankrekening->click();
    EXPECT_FALSE(fiche->EDIbanPS->isEnabled());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Ter info : de bankrekening maakt deel uit van het mandaat en is afkomstig uit de personeelsfiche. "
                "\r\n\r\nBij de eerstvolgende invordering zal zowel de vorige als de nieuwe bankrekening worden gemeld. "
                "\r\n\r\nWil eventueel ook een RL14 Zerozu bericht aanmaken naar aanleiding van de wijziging van het "
                "bankrekeningnummer.\r\n\r\nWenst u de bankrekening te wijzigen ?"));

    FDialogs.ExpectQuestion(mrYes, S("personeelsfiche"));
    fiche->BBankrekening->click();
    EXPECT_TRUE(fiche->EDIbanPS->isEnabled());
    // Answering yes copies the current account and BIC to the previous ones and sets the mark,
    // before a new account has been typed.
    EXPECT_EQ(V(fiche, "MD_BANKREKENINGVORIG") + S("|") + V(fiche, "MD_BANKREKENINGBICVORIG") + S("|")
                  + V(fiche, "MD_WIJZIGBANKREKENING"),
              S("BE14063123456783|GKCCBEBB|+"));
    // Another bank is refused on a following collection.
    Typing::Type(fiche->EDIbanPS, S("BE44734055555545"));
    EXPECT_EQ(V(fiche, "PS_BANKREKENINGBIC"), S("KREDBEBB"));
    FDialogs.Clear();
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Wijziging Bic vereist Invordering Eerste")});
    // The same bank is accepted; a lower-case BIC is kept in capitals.
    Typing::Type(fiche->EDIbanPS, S("BE63630011111108"));
    // The BIC is typed after the IBAN, since filling in an IBAN sets the BIC too and would
    // overwrite it.
    Typing::Type(fiche->EDBicPS, S("gkccbebb"));
    EXPECT_EQ(V(fiche, "PS_BANKREKENINGBIC"), S("GKCCBEBB"));
    FDialogs.Clear();
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(fiche->CDSMandaat->State(), dsBrowse) << FDialogs.Texts().join(S("\n")).toStdString();
    // The other mandates of the person are listed.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Wil ook volgende mandaten nakijken met betrekking tot type invordering en "
                                              "iban :\r\n\r\nBE77ZZZ0000000077 - SP000007 (Vzw Sportdag)\r\n")});
    EXPECT_EQ(Stored(S("SELECT PS_BANKREKENING || '|' || PS_BANKREKENINGBIC FROM PERSONEEL WHERE PS_ID = 2")),
              S("BE63630011111108|GKCCBEBB"));
    // The previous account and two marks: the change itself and its INTERN counterpart, both set
    // by the save.
    EXPECT_EQ(Stored(S("SELECT MD_BANKREKENINGVORIG || MD_WIJZIGBANKREKENING || MD_WIJZIGBANKREKENINGINTERN FROM MANDAAT WHERE MD_ID = 1")),
              S("BE14063123456783++"));
    EXPECT_FALSE(fiche->EDIbanPS->isEnabled());

    // A second change before the collection keeps the first previous account.
    FDialogs.ExpectQuestion(mrYes, S("personeelsfiche"));
    fiche->BBankrekening->click();
    // The account now on file is BE63630011111108, but the one last used for a collection is still
    // BE14063123456783. Overwriting it would report a previous account that was never collected
    // from.
    EXPECT_EQ(V(fiche, "MD_BANKREKENINGVORIG"), S("BE14063123456783"));
    // Going back to the first account makes new and previous equal, and the save refuses that.
    Typing::Type(fiche->EDIbanPS, S("BE14063123456783"));
    FDialogs.Clear();
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Iban is gelijk aan vorige iban ???")});
    Trigger(fiche, "AAnnuleren");
}

TEST_F(MandatenTest, ReEnteringTheCodeOfADebtorWithAnotherAccountOnFileMarksTheChange)
{
    TfMandaatForm* fiche = Fiche("ZD-PS-0002");
    ASSERT_NE(fiche, nullptr);
    // The staff fiche changed the account meanwhile.
    Exec(S("UPDATE PERSONEEL SET PS_BANKREKENING = 'BE63630011111108' WHERE PS_ID = 2"));
    Trigger(fiche, "AWijzigen");
    // The trailing space does not prevent the code from being found.
    Typing::Type(fiche->ECode, S("BDW "));
    EXPECT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().value(0).startsWith(cInfoRekening)) << FDialogs.Texts().join(S("\n")).toStdString();
    // The account the fiche held becomes the previous one and the account on file becomes the
    // current one, without the Wijzig button being used.
    EXPECT_EQ(V(fiche, "MD_BANKREKENINGVORIG") + S("|") + V(fiche, "MD_WIJZIGBANKREKENING") + S("|")
                  + V(fiche, "PS_BANKREKENING"),
              S("BE14063123456783|+|BE63630011111108"));
    EXPECT_EQ(V(fiche, "MD_REKENINGHOUDER"), S("De Wilde Bart"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(fiche->CDSMandaat->State(), dsBrowse) << FDialogs.Texts().join(S("\n")).toStdString();

    // An unknown code clears the debtor without a message.
    FDialogs.Clear();
    Trigger(fiche, "AWijzigen");
    Typing::Type(fiche->ECode, S("XXX"));
    // The link to the person is emptied, so the mandate does not stay tied to the debtor of the
    // previous code.
    EXPECT_TRUE(fiche->CDSMandaat->FieldByName(S("MD_IDEN_FK"))->IsNull());
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    Trigger(fiche, "AAnnuleren");
}

TEST_F(MandatenTest, TheReferenceAndCreditorWijzigAskAndMarkTheChange)
{
    TfMandaatForm* fiche = Fiche("ZD-LL-0004");
    ASSERT_NE(fiche, nullptr);
    FDialogs.ExpectQuestion(mrNo, S("referte"));
    // Answering no must leave the edit locked.
    fiche->BMandaatreferte->click();
    EXPECT_FALSE(fiche->EDMandaatreferte->isEnabled());
    EXPECT_EQ(FDialogs.Last().Text, S("Ter info : bij de eerstvolgende invordering zal zowel de vorige als nieuwe "
                                      "referte gemeld worden.\r\n\r\nWenst u de mandaatreferte te wijzigen ?"));
    FDialogs.ExpectQuestion(mrYes, S("referte"));
    fiche->BMandaatreferte->click();
    EXPECT_TRUE(fiche->EDMandaatreferte->isEnabled());
    // As with the account, the old reference is kept and the change marked as soon as the answer
    // is yes, before the new reference is typed.
    EXPECT_EQ(V(fiche, "MD_IDENTIFICATIEVORIG") + V(fiche, "MD_WIJZIGIDENTIFICATIE"), S("ZD-LL-0004+"));
    Typing::Type(fiche->EDMandaatreferte, S("ZD-LL-0104"));

    FDialogs.ExpectQuestion(mrYes, S("identificatie en/of naam"));
    fiche->BIdentificatie->click();
    EXPECT_TRUE(fiche->CBSchuldeiserNaam->isEnabled());
    const int oud = fiche->CBSchuldeiserNaam->findText(S("BE12ZZZ0123456789 - Ouderraad Zonnedal"));
    // findText returns -1 when the text is not in the list, and the steps below need a real index.
    ASSERT_GE(oud, 0);
    fiche->CBSchuldeiserNaam->setCurrentIndex(oud);
    // Setting the index from code does not emit activated, which Qt sends when a user makes a
    // choice, so the test emits it itself.
    emit fiche->CBSchuldeiserNaam->activated(oud);
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(fiche->CDSMandaat->State(), dsBrowse) << FDialogs.Texts().join(S("\n")).toStdString();
    // The row is found by debtor, as its reference has just changed. The last value is the key of
    // the chosen names row.
    EXPECT_EQ(Stored(S("SELECT MD_IDENTIFICATIE || '|' || MD_IDENTIFICATIEVORIG || '|' || MD_WIJZIGIDENTIFICATIE || '|' || "
                       "MD_SCHULDEISERNAAM_FK FROM MANDAAT WHERE MD_IDEN_FK = 4 AND MD_TYPEIDEN = 'L'")),
              S("ZD-LL-0104|ZD-LL-0004|+|1"));
    // Locked again after the save.
    EXPECT_FALSE(fiche->EDMandaatreferte->isEnabled());
    EXPECT_FALSE(fiche->CBSchuldeiserNaam->isEnabled());
}

TEST_F(MandatenTest, TheAddressListAndThePrintsOfTheMandates)
{
    TfMandaatForm* fiche = Fiche("ZD-LL-0004");
    ASSERT_NE(fiche, nullptr);
    // The address list is searched for one entry and not compared as a whole, so further addresses
    // of the family do no harm.
    QStringList adressen;
    for (int i = 0; i < fiche->CBAdres->count(); ++i)
        adressen << fiche->CBAdres->itemText(i);
    EXPECT_TRUE(adressen.contains(S("[AP] Brugsesteenweg 20, 9030  Mariakerke"))) << adressen.join(S(" / ")).toStdString();

    QTemporaryDir dir;
    QStringList params;
    fiche->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("mandaat.pdf"));
    fiche->ReportExport(S("Afdruk mandaat"), S("PDF"), pdf, false);
    // From and up to the same reference, so the print covers one mandate.
    EXPECT_TRUE(params.contains(S("VanafMandaat=ZD-LL-0004")));
    EXPECT_TRUE(params.contains(S("TotMetMandaat=ZD-LL-0004")));
    const QString fichetekst = Pdftext::Text(pdf);
    EXPECT_TRUE(fichetekst.contains(S("LL-0004")) && fichetekst.contains(S("Jacobs Lars"))) << fichetekst.toStdString();

    // The list is taken from the fiche's master, so it is the one the fiche was opened from, on
    // creditor 1.
    auto* lijst = dynamic_cast<ToMandatenForm*>(fiche->GetMasterBrowserForm());
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("Fact : Basisgevens-Mandaten Europese domiciliëring : overzicht "));
    EXPECT_EQ(lijst->CDSMandaten->RecordCount(), 3);
    // The two list reports get the creditor's id and their own name as title. The hook replaces
    // params on each export, so the checks never see the values of the previous report.
    for (const char* rapport : {"Overzicht mandaten", "Afdruk mandaten"}) {
        SCOPED_TRACE(rapport);
        const QString bestand = dir.filePath(S("%1.pdf").arg(S(rapport)));
        lijst->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        lijst->ReportExport(S(rapport), S("PDF"), bestand, false);
        EXPECT_TRUE(params.contains(S("SH_ID=1"))) << params.join(S("\n")).toStdString();
        EXPECT_TRUE(params.contains(S("Titel=") + S(rapport)));
        const QString tekst = Pdftext::Text(bestand);
        // The reference and the name must both be in the PDF, which shows that mandates other than
        // the one on the fiche are printed as well.
        EXPECT_TRUE(tekst.contains(S("ZD-PS-0002")) && tekst.contains(S("Mertens"))) << tekst.toStdString();
    }
}

} // namespace
