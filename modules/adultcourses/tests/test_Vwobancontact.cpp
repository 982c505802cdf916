// A card payment on the demo centre's desk terminals against a loopback
// bridge: the merchant reference, the amount text whatever the locale, the
// ticket variant, the sale number of the server, the status and reason
// table, and every failure reaching the user as "Fout bij betaling: ".

#include "Dlgvwobetaling.h"
#include "Dlgvwoselectvestiging.h"
#include "Tallixterminalservice.h"
#include "Terminalpeer.h"
#include "Vwobancontact.h"

#include "Moduletest.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// gtest finds PrintTo through the namespace of the argument's type, so it has to stand in Qt's
// namespace, which these macros open when Qt is built with one. Without it a failed comparison
// would not print the QString as readable text. Static keeps it local to this test.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Ids of the two terminals, which differ in their ticket column and so in the operation that the
// bridge receives.
constexpr int cMetTicket = 97901;
constexpr int cZonderTicket = 97902;

// The break is "\n\r", in that order, and the comparisons are exact, so writing "\r\n" here would
// fail them.
const QString cFout = QStringLiteral("Fout bij betaling: \n\r");

// The bridge's answer to the question that precedes each sale: whether the terminal is connected,
// and under which identifier.
QByteArray Verbonden(bool verbonden = true)
{
    return Antwoord(S("ZoekTerminal"), S("<a:Connected>%1</a:Connected><a:Identifier>TERM-0001</a:Identifier>")
                                           .arg(verbonden ? S("true") : S("false")));
}

// Builds the answer to a sale; operatie has to be the operation that was called. The texts are
// placed between the tags unescaped and filled in one after another, so they must not contain
// markup or a placeholder such as %2.
QByteArray Verkoop(const QString& operatie, int status, const QString& code = QString(),
                   const QString& fout = QString())
{
    return Antwoord(operatie, S("<a:ErrorMessage>%1</a:ErrorMessage><a:MyStatus>%2</a:MyStatus><a:StatusCode>%3"
                                "</a:StatusCode>")
                                  .arg(fout)
                                  .arg(status)
                                  .arg(code));
}

// Lets a sale run its full path: Betaal calls DoBancontactBetaling, which reads the terminal's row
// and sends its requests to FPeer, a local bridge that gives prepared answers and keeps what it
// received. Tests then look at both ends, the outcome for the user and the request on the wire.
class VwobancontactTest : public TModuleTest
{
protected:
    VwobancontactTest() : TModuleTest("VwobancontactTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        FTerminals = std::make_unique<TQumoClientDataSet>(S("DSPPaymentTerminalFW"), FServer.Connection());
        // The peer's port is known only at run time, so the table is pointed to it before a sale
        // reads it. There is no WHERE: both terminals go to the peer until a test changes one of
        // them.
        FServer.Session()->Exec(S("UPDATE PAYMENTTERMINAL SET PT_PORT = '%1'").arg(FPeer.Port()));
    }

    void TearDown() override
    {
        // The timeout and the default locale belong to the whole process, so a value left behind
        // by one test would reach the next. The dataset is released before the base class takes
        // its connection down.
        Vwobancontact::SetVerkoopTimeout(120000);
        QLocale::setDefault(QLocale::system());
        FTerminals.reset();
        TModuleTest::TearDown();
    }

    // The sale's outcome: "betaald", "niet betaald" or the error's text.
    QString Betaal(int terminal, int ogm, Currency bedrag = Currency::FromDouble(12.5))
    {
        try {
            return DoBancontactBetaling(terminal, ogm, FTerminals.get(), FDM.get(), bedrag) ? S("betaald")
                                                                                            : S("niet betaald");
        } catch (const Exception& e) {
            return e.Message();
        }
    }

    // The elements of the last request: local name = text.
    QStringList Verzonden()
    {
        // The second argument turns on namespace processing; without it localName() would be
        // empty.
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(FPeer.Ontvangen().last().Body, true));
        QStringList kinderen;
        // Goes from the root to its first child and from there to the operation, so a header
        // element before the body would shift the result. The elements are kept in the order sent,
        // which lets tests address them by index.
        const QDomElement operatie = doc.documentElement().firstChildElement().firstChildElement();
        for (QDomElement e = operatie.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            kinderen << e.localName() + S("=") + e.text();
        return kinderen;
    }

    TTerminalPeer FPeer;
    std::unique_ptr<TQumoClientDataSet> FTerminals;
};

TEST_F(VwobancontactTest, TheReferenceAndTheAmountAreWrittenAsTheDesksWriteThem)
{
    // After the plus come ten digits for the number and two for its remainder modulo 97: 1 gives
    // 0000000001 and 01, 123 gives 0000000123 and 26, since 123 - 97 = 26.
    EXPECT_EQ(Vwobancontact::MerchantRef(1), S("+000000000101"));
    EXPECT_EQ(Vwobancontact::MerchantRef(123), S("+000000012326"));
    // A decimal comma, no thousands separator, no trailing zeros, and up to four decimals kept:
    // 12.5 becomes "12,5" and 1000 stays "1000".
    const std::pair<double, const char*> bedragen[] = {
        {12.5, "12,5"}, {1000, "1000"}, {0.125, "0,125"}, {1234.5678, "1234,5678"}, {-3.2, "-3,2"}, {0, "0"}};
    for (const auto& [bedrag, tekst] : bedragen)
        EXPECT_EQ(Vwobancontact::BedragTekst(Currency::FromDouble(bedrag)), S(tekst)) << bedrag;
}

TEST_F(VwobancontactTest, ASaleGoesToTheTerminalsBridgeWithItsTicketVariant)
{
    FPeer.Antwoord(S("ZoekTerminal"), Verbonden());
    FPeer.Antwoord(S("DoSaleSAIPWithTicket"), Verkoop(S("DoSaleSAIPWithTicket"), 3, S("0")));
    FPeer.Antwoord(S("DoSaleSAIP"), Verkoop(S("DoSaleSAIP"), 3, S("0")));
    // The same amount text under a Belgian and an English locale.
    for (const QLocale& locale : {QLocale(QLocale::Dutch, QLocale::Belgium), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // DoBancontactBetaling gets no locale as argument, so the default is what could influence
        // the amount text. TearDown puts the system's locale back.
        QLocale::setDefault(locale);
        EXPECT_EQ(Betaal(cMetTicket, 1), S("betaald"));
        // The peer's list keeps growing over both rounds, so just the last two entries are this
        // sale's: first the question about the terminal, then the sale.
        EXPECT_EQ(FPeer.Operaties().mid(FPeer.Operaties().size() - 2),
                  (QList<QString>{S("ZoekTerminal"), S("DoSaleSAIPWithTicket")}));
        const QStringList verzonden = Verzonden();
        ASSERT_EQ(verzonden.size(), 4);
        EXPECT_EQ(verzonden[0], S("Terminal=TERM-0001"));
        EXPECT_EQ(verzonden[1], S("MerchantRef=+000000000101"));
        // Only the prefix is checked, as the number differs for each sale.
        EXPECT_TRUE(verzonden[2].startsWith(S("SAIP="))) << verzonden[2].toStdString();
        EXPECT_EQ(verzonden[3], S("Amount=12,5"));
    }
    EXPECT_EQ(FPeer.Ontvangen().last().Pad, S("/TallixTerminalService"));
    // Each sale takes a new number of the server.
    const QStringList eerste = Verzonden();
    EXPECT_EQ(Betaal(cZonderTicket, 1), S("betaald"));
    EXPECT_EQ(FPeer.Operaties().last(), S("DoSaleSAIP"));
    EXPECT_NE(Verzonden()[2], eerste[2]);
    // An empty ticket column also prints one.
    FServer.Session()->Exec(S("UPDATE PAYMENTTERMINAL SET PT_PRINTTICKET = NULL WHERE PT_ID = %1").arg(cZonderTicket));
    EXPECT_EQ(Betaal(cZonderTicket, 1), S("betaald"));
    EXPECT_EQ(FPeer.Operaties().last(), S("DoSaleSAIPWithTicket"));
}

TEST_F(VwobancontactTest, TheStatusOfTheSaleGivesItsOutcome)
{
    FPeer.Antwoord(S("ZoekTerminal"), Verbonden());
    // The port is part of the message for status 4 and differs from run to run, so the expected
    // text is built from it.
    const QString poort = QString::number(FPeer.Port());
    struct TGeval
    {
        int Status;
        const char* Code;
        const char* Fout;
        QString Uitkomst;
    };
    // Status 2 is a failure explained by its code. A listed code gives its Dutch text; an unlisted
    // number gives the code and the bridge's message, "999 x". An empty code leaves just the space
    // and the message, " leeg", and a code that is not a number leaves nothing after the break.
    // Status 4 and 5 have their own texts, 3 is paid, and 7 returns false without an error.
    const TGeval gevallen[] = {
        {2, "2629", "", cFout + S("Transactie mislukt.\n\rAfgebroken door gebruiker")},
        {2, "999", "x", cFout + S("Transactie mislukt.\n\r999 x")},
        {2, "112", "", cFout + S("Transactie mislukt.\n\rOngeldig bedrag")},
        {2, "1802", "", cFout + S("Transactie mislukt.\n\rTerminal niet klaar")},
        {2, "1803", "", cFout + S("Transactie mislukt.\n\rTerminal timeout")},
        {2, "2631", "", cFout + S("Transactie mislukt.\n\rGeweigerd : duplicaat")},
        {2, "4100", "", cFout + S("Transactie mislukt.\n\rTe lang gewacht")},
        {2, "7158", "", cFout + S("Transactie mislukt.\n\rNetwerkprobleem")},
        {2, "", "leeg", cFout + S("Transactie mislukt.\n\r leeg")},
        {2, "abc", "x", cFout + S("Transactie mislukt.\n\r")},
        {4, "0", "", cFout + S("Terminal TERM-0001 niet verbonden met service 127.0.0.1 op poort ") + poort},
        {5, "0", "", cFout + S("Terminal TERM-0001 is bezet")},
        {3, "0", "", S("betaald")},
        {7, "0", "", S("niet betaald")},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.Status) + " " + g.Code);
        // A new answer for the same operation replaces the previous one, so each case sees its
        // own.
        FPeer.Antwoord(S("DoSaleSAIPWithTicket"), Verkoop(S("DoSaleSAIPWithTicket"), g.Status, S(g.Code), S(g.Fout)));
        EXPECT_EQ(Betaal(cMetTicket, 5), g.Uitkomst);
    }
}

TEST_F(VwobancontactTest, WhatIsMissingStopsTheSaleBeforeTheBridge)
{
    FPeer.Antwoord(S("ZoekTerminal"), Verbonden());
    // Zero and negative numbers are both refused, before the terminal is looked up.
    EXPECT_EQ(Betaal(cMetTicket, 0), cFout + S("Er is geen ogm-nummer gevonden."));
    EXPECT_EQ(Betaal(cMetTicket, -4), cFout + S("Er is geen ogm-nummer gevonden."));
    EXPECT_EQ(Betaal(4711, 1), cFout + S("Kon betaalterminal met id 4711 niet vinden"));
    FServer.Session()->Exec(S("UPDATE PAYMENTTERMINAL SET PT_IP = '' WHERE PT_ID = %1").arg(cZonderTicket));
    EXPECT_EQ(Betaal(cZonderTicket, 1), cFout + S("Er is geen betaalservice in de databank gevonden."));
    // The address of this row is still empty from the step before, yet the message is now about
    // the terminal: the identifier is checked before the address.
    FServer.Session()->Exec(S("UPDATE PAYMENTTERMINAL SET PT_IDENTIFIER = NULL WHERE PT_ID = %1").arg(cZonderTicket));
    EXPECT_EQ(Betaal(cZonderTicket, 1), cFout + S("Er is geen betaalterminal in de databank gevonden."));
    // None of the refusals above sent a request, not even the question whether the terminal is
    // connected.
    EXPECT_TRUE(FPeer.Ontvangen().isEmpty());

    // A terminal the bridge does not reach.
    FPeer.Antwoord(S("ZoekTerminal"), Verbonden(false));
    EXPECT_EQ(Betaal(cMetTicket, 1), cFout + S("Terminal TERM-0001 niet verbonden..."));
    // The bridge was reached but reported the terminal as not connected, so the sale itself was
    // not sent.
    EXPECT_EQ(FPeer.Operaties(), QList<QString>{S("ZoekTerminal")});
}

TEST_F(VwobancontactTest, ABridgeThatIsDownOrTooSlowReachesTheUserAsAPaymentError)
{
    // Nothing listens on the port of a bridge that stopped.
    quint16 dicht;
    {
        // The peer lives just in this block: it takes a port, and its destructor gives it up,
        // leaving a number on which no bridge answers.
        TTerminalPeer weg;
        dicht = weg.Port();
    }
    // Only this terminal is moved to the closed port; the other one still points to FPeer for the
    // second half of the test.
    FServer.Session()->Exec(S("UPDATE PAYMENTTERMINAL SET PT_PORT = '%1' WHERE PT_ID = %2").arg(dicht).arg(cZonderTicket));
    const QString neer = Betaal(cZonderTicket, 1);
    EXPECT_TRUE(neer.startsWith(cFout)) << neer.toStdString();
    // The reason after the prefix comes from the network layer and can differ per platform, so the
    // test requires that there is one and not what it says.
    EXPECT_GT(neer.size(), cFout.size());

    // Shortened from 120000, so that the test does not wait the full time for a bridge that stays
    // silent.
    Vwobancontact::SetVerkoopTimeout(1500);
    FPeer.Zwijg(true);
    const QString traag = Betaal(cMetTicket, 1);
    FPeer.Zwijg(false);
    EXPECT_TRUE(traag.startsWith(cFout)) << traag.toStdString();
    EXPECT_GT(traag.size(), cFout.size());
}

TEST_F(VwobancontactTest, TheTerminalChoiceShowsTheTerminalsAndKeepsTheChosenOne)
{
    TVWOSelectBetaalterminalDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Selecteer een bancontact terminal"));
    EXPECT_EQ(dialog.GetSelected(), -1);
    dialog.SetPaymentTerminals(FTerminals.get());
    QStringList kolommen;
    // The grid gives field names; their labels are compared because those are what the user reads,
    // and in this order.
    for (const QString& veld : dialog.Grid()->VisibleColumns())
        kolommen << FTerminals->FieldByName(veld)->DisplayLabel();
    EXPECT_EQ(kolommen, (QStringList{S("Code"), S("Omschrijving"), S("Identificatie"), S("type"),
                                     S("Omschrijving type"), S("Ticket?")}));
    // Selecting moves the cursor of the dataset that was handed in, which the check on
    // P_OMSCHRIJVING through FTerminals shows.
    dialog.SetSelected(cZonderTicket);
    EXPECT_EQ(dialog.GetSelected(), cZonderTicket);
    EXPECT_EQ(FTerminals->FieldByName(S("P_OMSCHRIJVING"))->AsString(), S("Toonbankterminal"));
    // A double click on a row accepts the dialog, as OK would.
    dialog.Grid()->OnDblClick();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));

    TVWOSelectVestigingDialog vestigingen;
    EXPECT_EQ(vestigingen.windowTitle(), S("Selecteer een vestiging"));
}

TEST_F(VwobancontactTest, OnlyTheTerminalTablesRightChangesWhereASaleIsSent)
{
    // Both users hold 15, but for different forms: the enrolment wizard for one, the table of
    // terminals for the other.
    FServer.CreateUser(S("balie"), {{S("TVWOInschrijfWizardForm"), 15}});
    FServer.CreateUser(S("beheer"), {{S("TVWOBetaalterminalsForm"), 15}});
    // Tries to change the address as the given user and tells whether it was stored. Both users
    // can read the two terminals; the refusal may come from any step between Edit and
    // ApplyUpdates, so they share one try block. An error with another text fails the test.
    const auto wijzig = [](const std::shared_ptr<TCustomQumoConnection>& verbinding, const QString& host) {
        TQumoClientDataSet terminals(S("DSPPaymentTerminalFW"), verbinding);
        terminals.Open();
        EXPECT_EQ(terminals.RecordCount(), 2);
        terminals.Locate(S("PT_ID"), cMetTicket);
        try {
            terminals.Edit();
            terminals.FieldByName(S("PT_IP"))->SetAsString(host);
            terminals.Post();
            terminals.ApplyUpdates(0);
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(S("Onvoldoende rechten"))) << e.Message().toStdString();
            return false;
        }
        return true;
    };
    // Reads through the server's own session, so an edit that stayed in the client's dataset does
    // not count as a change.
    const auto host = [this] {
        QSqlQuery q = FServer.Session()->Exec(S("SELECT PT_IP FROM PAYMENTTERMINAL WHERE PT_ID = %1").arg(cMetTicket));
        q.next();
        return q.value(0).toString();
    };
    EXPECT_FALSE(wijzig(FServer.Login(S("balie")), S("10.9.9.9")));
    EXPECT_EQ(host(), S("127.0.0.1"));
    EXPECT_TRUE(wijzig(FServer.Login(S("beheer")), S("10.0.0.5")));
    EXPECT_EQ(host(), S("10.0.0.5"));
}

// --- the payment dialog

class VwobetalingTest : public VwobancontactTest
{
protected:
    void SetUp() override
    {
        VwobancontactTest::SetUp();
        // Makes an empty dataset in memory. Strings get a length of 80; the other types need no
        // size and get 0.
        const auto lijst = [](std::initializer_list<std::pair<const char*, TFieldType>> velden) {
            auto d = std::make_unique<TQumoClientDataSet>();
            for (const auto& [naam, type] : velden)
                d->FieldDefs().Add(S(naam), type, type == TFieldType::ftString ? 80 : 0);
            d->CreateDataSet();
            return d;
        };
        FOpleidingen = lijst({{"J_INTEGER5", TFieldType::ftInteger}, {"VOO_CODE", TFieldType::ftString},
                              {"VOO_OMSCHRIJVING", TFieldType::ftString}});
        FTeBetalen = lijst({{"CIO_ID", TFieldType::ftInteger}, {"B", TFieldType::ftCurrency}});
        FBetalingen = lijst({{"J_INTEGER7", TFieldType::ftInteger}, {"J_CURRENCY1", TFieldType::ftCurrency}});
        // Values are assigned by position, so their order has to follow the field definitions
        // above.
        const auto rij = [](TQumoClientDataSet* d, const QVariantList& waarden) {
            d->Append();
            for (int i = 0; i < waarden.size(); ++i)
                d->Fields(i)->SetValue(waarden[i]);
            d->Post();
        };
        rij(FOpleidingen.get(), {101, S("NT2A1"), S("Nederlands A1")});
        rij(FOpleidingen.get(), {102, S("SPA1"), S("Spaans 1")});
        // Training 101 costs 50 with 20 already paid, which leaves 30; training 102 costs 100 with
        // nothing paid. Together 130 is due.
        rij(FTeBetalen.get(), {101, 50.0});
        rij(FTeBetalen.get(), {102, 100.0});
        rij(FBetalingen.get(), {101, 20.0});
        FMethodes = std::make_unique<TQumoClientDataSet>(S("ParmDropDown"), FServer.Connection());
        // The parameter limits the list to the payment methods and has to be set before Open.
        FMethodes->ParamByName(S("P_TYPE"))->SetAsString(S("BETW"));
        FMethodes->Open();
    }

    // Gives a dialog ready for training 101. The datasets are passed as plain pointers and stay
    // the fixture's, so the dialog has to be gone before they are; a local variable in the test
    // takes care of that. The lists come first because choosing a training works on them.
    std::unique_ptr<TVWOBetalingForm> Dialoog()
    {
        auto d = std::make_unique<TVWOBetalingForm>();
        d->InitConnection(FServer.Connection(), FOpleidingen.get(), FBetalingen.get(), FTeBetalen.get());
        d->setopleiding(101);
        d->SetLookupWijzeDS(FMethodes.get());
        d->SetTerminalDS(FTerminals.get());
        d->SetOGM(1);
        d->MaybeFilterDatasets(false);
        return d;
    }

    std::unique_ptr<TQumoClientDataSet> FOpleidingen, FTeBetalen, FBetalingen, FMethodes;
};

TEST_F(VwobetalingTest, TheDialogOffersWhatIsStillDueForTheTraining)
{
    auto d = Dialoog();
    EXPECT_EQ(d->windowTitle(), S("Inschrijving: Bedrag betalen"));
    // 50 due minus 20 paid.
    EXPECT_EQ(d->NogTeBetalen(), Currency(30));
    EXPECT_EQ(d->GetBedrag(), Currency(30));
    d->setopleiding(102);
    EXPECT_EQ(d->NogTeBetalen(), Currency(100));
    d->setopleiding(999);
    // A training that is not in the list is not kept: the choice falls back to -1.
    EXPECT_EQ(d->GetOPleiding(), -1);
    // Automatic distribution: every training, no training asked.
    d->MaybeFilterDatasets(true);
    // 30 for the first training plus 100 for the second.
    EXPECT_EQ(d->NogTeBetalen(), Currency(130));
    // The dialog is not shown in the test, so isVisible() would be false whatever the code did;
    // isVisibleTo() tells whether the field would appear.
    EXPECT_FALSE(d->LEOpleiding->isVisibleTo(d.get()));
    // The caller's lists keep their cursor and have no filter.
    EXPECT_FALSE(FTeBetalen->Filtered());
    EXPECT_EQ(FTeBetalen->RecordCount(), 2);
    // The amount is filled in from the start, so the missing payment method is what holds OK back.
    EXPECT_FALSE(d->BOK->isEnabled());
    d->SetLookupWijze(97901);
    EXPECT_TRUE(d->BOK->isEnabled());
    EXPECT_TRUE(d->GetLookupWijze() == 97901 && !d->GetBancontact());
}

TEST_F(VwobetalingTest, VouchersGiveTheirAmountAndTheCardNeedsATerminal)
{
    auto d = Dialoog();
    // Paper vouchers: 3 of 10 euro, the amount not editable.
    d->SetLookupWijze(97903);
    EXPECT_TRUE(d->GetOPleidingscheque());
    // 25 is the value preselected per voucher, until RB10 is clicked below.
    EXPECT_EQ(d->GetBedragCheque(), 25);
    d->SEAantal->setValue(3);
    d->RB10->click();
    // 3 vouchers of 10 make 30.
    EXPECT_EQ(d->GetBedrag(), Currency(30));
    EXPECT_TRUE(d->EBedrag->isReadOnly());
    EXPECT_TRUE(d->ENummer->isEnabled());
    // Electronic vouchers: the amount cleared, one voucher.
    d->SetLookupWijze(97904);
    EXPECT_TRUE(d->GetOPleidingsElektronischCheque());
    EXPECT_TRUE(d->EBedrag->text().isEmpty());
    // The 3 set for the paper vouchers does not carry over.
    EXPECT_EQ(d->GetAantal(), 1);
    EXPECT_FALSE(d->EBedrag->isReadOnly());
    EXPECT_FALSE(d->RB5->isEnabled());
    // With the amount cleared there is nothing to pay yet, so OK is disabled although a method is
    // chosen.
    EXPECT_FALSE(d->BOK->isEnabled());
    // The card: "Bancontact" only with a terminal of the list.
    d->SetLookupWijze(97902);
    d->SetBedrag(Currency::FromDouble(12.5));
    EXPECT_TRUE(d->GetBancontact());
    EXPECT_FALSE(d->BBancontact->isEnabled());
    d->SetPaymentTerminal(4711);
    // An id that is not in the list of terminals is dropped instead of kept, so the button stays
    // disabled.
    EXPECT_EQ(d->GetPaymentTerminal(), -1);
    EXPECT_FALSE(d->BBancontact->isEnabled());
    d->SetPaymentTerminal(cMetTicket);
    EXPECT_TRUE(d->BBancontact->isEnabled());
    EXPECT_EQ(d->BBancontact->toolTip(), S("naar betaalterminal versturen"));
    // A paid sale closes the dialog with OK.
    FPeer.Antwoord(S("ZoekTerminal"), Verbonden());
    FPeer.Antwoord(S("DoSaleSAIPWithTicket"), Verkoop(S("DoSaleSAIPWithTicket"), 3, S("0")));
    d->BBancontact->click();
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    EXPECT_EQ(Verzonden().last(), S("Amount=12,5"));
}

TEST_F(VwobetalingTest, WithoutTheCardOrElectronicVoucherMethodTheDialogRefusesToOpen)
{
    for (const auto& [code, tekst] :
         {std::pair{"CARD", "Kon de betaalwijze \"Bancontact (CARD)\" niet vinden !"},
          std::pair{"OPLCHK_E", "Kon de betaalwijze \"Opleidingscheque (OPLCHK)\" niet vinden !"}}) {
        SCOPED_TRACE(code);
        // Adding an X hides the method without losing its row, and the last statement of the loop
        // takes it off again. Otherwise the second round would also lack CARD.
        FServer.Session()->Exec(S("UPDATE PARMTAB SET P_CODE = P_CODE || 'X' WHERE P_TYPE = 'BETW' AND P_CODE = '%1'").arg(S(code)));
        // The dataset holds the rows as they were read, so it has to be reopened to see the
        // change.
        FMethodes->Close();
        FMethodes->Open();
        TVWOBetalingForm d;
        try {
            // The check sits in this call, so a bare dialog without the other lists is enough. The
            // line after it is reached only when nothing was thrown.
            d.SetLookupWijzeDS(FMethodes.get());
            ADD_FAILURE() << "opened";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), S(tekst));
        }
        FServer.Session()->Exec(S("UPDATE PARMTAB SET P_CODE = '%1' WHERE P_TYPE = 'BETW' AND P_CODE = '%1X'").arg(S(code)));
    }
    // Without the paper voucher only its behaviour is gone.
    FServer.Session()->Exec(S("DELETE FROM PARMTAB WHERE P_ID = 97903"));
    // Reopening also picks up the electronic voucher's restored code, without which Dialoog()
    // would throw.
    FMethodes->Close();
    FMethodes->Open();
    auto d = Dialoog();
    d->SetLookupWijze(97901);
    EXPECT_FALSE(d->GetOPleidingscheque());
    EXPECT_FALSE(d->SEAantal->isEnabled());
}

} // namespace
