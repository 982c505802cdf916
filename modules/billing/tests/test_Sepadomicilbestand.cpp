// The SEPA direct-debit file of a batch: how the eligible rows spread over
// the blocks FRST, FRST2, RCUR and RCUR2, the collection dates, the
// amendment details of each kind of mandate change, the cuts, the amounts
// and the texts. Every file written is checked against the official
// pain.008.001.02 schema with xmllint.

#include "bankfiles/Sepadomicilbestand.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include "Xmlschema.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A parsed element with its children, for checking the written tree.
struct TKnoop
{
    QString Naam;
    // Character data directly inside this element; the whitespace used for indentation is left
    // out.
    QString Tekst;
    QXmlStreamAttributes Attributen;
    // A parent owns its children. The plain pointers that Alle and Pad return stay valid only
    // while the root is held, so the tests keep the result of Schrijf in a variable.
    QList<std::shared_ptr<TKnoop>> Kinderen;

    // Looks at direct children only and keeps document order, which the tests rely on when they
    // index blocks and transactions.
    QList<const TKnoop*> Alle(const QString& naam) const
    {
        QList<const TKnoop*> result;
        for (const auto& kind : Kinderen)
            if (kind->Naam == naam)
                result.append(kind.get());
        return result;
    }
    // The first element along a path of names separated by "/"; null when absent.
    const TKnoop* Pad(const QString& pad) const
    {
        // Each step takes the first element of that name. "DrctDbtTxInf/InstdAmt" on a block
        // therefore reads its first transaction; later ones are reached through Alle.
        const TKnoop* knoop = this;
        for (const QString& deel : pad.split(QLatin1Char('/'))) {
            const auto kinderen = knoop->Alle(deel);
            if (kinderen.isEmpty())
                return nullptr;
            knoop = kinderen.first();
        }
        return knoop;
    }
    // A missing element gives a marker text instead of an empty string, so a comparison shows
    // whether the element is absent or merely empty.
    QString Waarde(const QString& pad) const
    {
        const TKnoop* knoop = Pad(pad);
        return knoop ? knoop->Tekst : S("<ontbreekt>");
    }
};

// Builds the tree with a stack of open elements. The result is a nameless holder whose child is
// the document element, which is why paths start with "Document".
std::shared_ptr<TKnoop> Lees(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    auto root = std::make_shared<TKnoop>();
    // The stack holds plain pointers; the nodes stay alive because each is appended to its parent
    // before it is pushed.
    QList<TKnoop*> stapel{root.get()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto knoop = std::make_shared<TKnoop>();
            knoop->Naam = reader.name().toString();
            knoop->Attributen = reader.attributes();
            // Checked on every element, so one written outside the pain.008 namespace fails even
            // when its name is right.
            EXPECT_EQ(reader.namespaceUri().toString(), S("urn:iso:std:iso:20022:tech:xsd:pain.008.001.02"));
            stapel.last()->Kinderen.append(knoop);
            stapel.append(knoop.get());
        } else if (reader.isEndElement()) {
            stapel.removeLast();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // Text is appended rather than assigned, because the reader may deliver one element's
            // text in several pieces.
            stapel.last()->Tekst += reader.text();
        }
    }
    // A parse error also makes atEnd true and ends the loop, so without this check a broken file
    // would pass as a shorter tree.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return root;
}

// Gives a selected, unpaid row without any mandate change; tests alter just the fields they are
// about. The mandate number and the IBAN end in a blank, so expecting "MD-10" and
// "BE68539007547034" also proves that they are trimmed.
TDomicilRij Rij(int factuur, int mandaat, const QString& eerste, const QString& bedrag)
{
    TDomicilRij rij;
    rij.Geselecteerd = true;
    rij.FactuurID = factuur;
    rij.Bedrag = Currency::FromDouble(bedrag.toDouble());
    rij.OGM = S("+++090/9337/55493+++");
    rij.MandaatID = mandaat;
    rij.TypeIden = S("L");
    rij.Identificatie = S("MD-%1 ").arg(mandaat);
    rij.Ondertekening = QDate(2023, 8, 28);
    rij.Rekeninghouder = S("Jan Peeters");
    // "+" marks the first collection under a mandate and "-" a following one; other values are
    // refused by CreateXML for a selected row.
    rij.Eerste = eerste;
    rij.SHIdentificatie = S("BE69ZZZ0123456789");
    rij.SHNaam = S("Sint-Jozefsinstituut");
    // The SHN fields start equal to the SH fields, because a difference in either the number or
    // the name counts as a change of creditor.
    rij.SHNIdentificatie = rij.SHIdentificatie;
    rij.SHNNaam = rij.SHNaam;
    rij.Iban = S("BE68539007547034 ");
    rij.Bic = S("GKCCBEBB");
    rij.Naam = S("Peeters");
    rij.Voornaam = S("Jan");
    rij.Straat = S("Kerkstraat");
    rij.Straatnr = S("12");
    rij.Postnummer = S("9000");
    rij.Deelgemeente = S("Gent");
    rij.Isocode = S("BE");
    return rij;
}

// Holds a writer filled with a valid creditor, account and dates, and a temporary folder that goes
// away with the fixture. Tests change Bestand before they call Schrijf.
class SepaDomicilBestandTest : public ::testing::Test
{
protected:
    TSepaDomicilBestand Bestand;
    QTemporaryDir Map;

    void SetUp() override
    {
        ASSERT_TRUE(Map.isValid());
        Bestand.Uniek = S("Batch2024");
        Bestand.Schuldeiser.Identificatie = S("BE69ZZZ0123456789");
        // The ë shows which names are folded to plain letters and which keep their accents.
        Bestand.Schuldeiser.Naam = S("Sint-Jozefsinstituut Zoë");
        Bestand.Schuldeiser.Straat = S("Stationsstraat");
        Bestand.Schuldeiser.Straatnr = S("4");
        Bestand.Schuldeiser.Postnummer = S("9000");
        Bestand.Schuldeiser.Deelgemeente = S("Gent");
        Bestand.Schuldeiser.Isocode = S("BE");
        Bestand.BankrekeningIBAN = S("BE71096123456769");
        Bestand.BIC = S("GKCCBEBB");
        Bestand.Uitvoering = QDate(2024, 9, 5); // a Thursday
        Bestand.Aanmaak = QDateTime(QDate(2024, 9, 1), QTime(14, 3, 9));
    }

    // Sets the batch counts the screen gives the writer, writes the file,
    // checks it against the schema and returns its CstmrDrctDbtInitn.
    std::shared_ptr<TKnoop> Schrijf(const QList<TDomicilRij>& rijen, QByteArray* ruw = nullptr)
    {
        Bestand.Rijen = rijen;
        // The counts are taken from the same rows that are written, so the header and the blocks
        // describe one batch. LatereFacturen has the invoices that follow an earlier one of the
        // same mandate.
        const TDomicilTelling telling = TDomicilTelling::Tel(rijen);
        Bestand.TelDetail = telling.TelDetail;
        Bestand.ControleSom = telling.ControleSom;
        Bestand.LatereFacturen = telling.LatereFacturen;
        // A second call in one test writes to the same path, and the tree returned is that of the
        // latest file.
        const QString pad = Map.filePath(S("batch.xml"));
        Bestand.CreateXML(pad);
        EXPECT_TRUE(Xmlschema::Geldig(pad, "/sepa/pain.008.001.02.xsd"));
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // The raw bytes are for tests on things the parsed tree does not show, such as where the
        // namespace is declared.
        if (ruw)
            *ruw = data;
        auto root = Lees(data);
        EXPECT_EQ(root->Kinderen.size(), 1);
        // The holder above Document is returned, so callers begin their paths with "Document/".
        return root;
    }

    // Needs a tree that has Document/CstmrDrctDbtInitn, since the result of Pad is used without a
    // null check. The blocks come in file order.
    static QList<const TKnoop*> Blokken(const TKnoop& root)
    {
        return root.Pad(S("Document/CstmrDrctDbtInitn"))->Alle(S("PmtInf"));
    }
};

TEST_F(SepaDomicilBestandTest, RecurrentMandatesFormOneBlockCountedInTheHeader)
{
    const auto root = Schrijf(
        {Rij(1, 10, S("-"), S("125")), Rij(2, 11, S("-"), S("100.5")), Rij(3, 12, S("-"), S("24.5"))});
    const TKnoop& init = *root->Pad(S("Document/CstmrDrctDbtInitn"));
    EXPECT_EQ(init.Waarde(S("GrpHdr/MsgId")), S("Batch2024"));
    EXPECT_EQ(init.Waarde(S("GrpHdr/CreDtTm")), S("2024-09-01T14:03:09"));
    EXPECT_EQ(init.Waarde(S("GrpHdr/NbOfTxs")), S("3"));
    // 125 + 100.5 + 24.5 = 250, written without decimals.
    EXPECT_EQ(init.Waarde(S("GrpHdr/CtrlSum")), S("250"));
    // The initiating party's name is not folded; the creditor's is.
    EXPECT_EQ(init.Waarde(S("GrpHdr/InitgPty/Nm")), S("Sint-Jozefsinstituut Zoë"));
    const auto blokken = Blokken(*root);
    ASSERT_EQ(blokken.size(), 1);
    const TKnoop& blok = *blokken.first();
    // A block's id is its kind, a blank and the batch name.
    EXPECT_EQ(blok.Waarde(S("PmtInfId")), S("RCUR Batch2024"));
    EXPECT_EQ(blok.Waarde(S("PmtTpInf/SeqTp")), S("RCUR"));
    EXPECT_EQ(blok.Waarde(S("PmtTpInf/SvcLvl/Cd")), S("SEPA"));
    EXPECT_EQ(blok.Waarde(S("PmtTpInf/LclInstrm/Cd")), S("CORE"));
    // 5 September 2024 is a Thursday, so the execution date is used unchanged.
    EXPECT_EQ(blok.Waarde(S("ReqdColltnDt")), S("2024-09-05"));
    EXPECT_EQ(blok.Waarde(S("Cdtr/Nm")), S("Sint-Jozefsinstituut Zoe"));
    const auto adres = blok.Pad(S("Cdtr/PstlAdr"))->Alle(S("AdrLine"));
    ASSERT_EQ(adres.size(), 2);
    EXPECT_EQ(adres[0]->Tekst, S("Stationsstraat 4"));
    EXPECT_EQ(adres[1]->Tekst, S("9000 Gent"));
    EXPECT_EQ(blok.Waarde(S("Cdtr/PstlAdr/Ctry")), S("BE"));
    EXPECT_EQ(blok.Waarde(S("CdtrAcct/Id/IBAN")), S("BE71096123456769"));
    EXPECT_EQ(blok.Waarde(S("CdtrAgt/FinInstnId/BIC")), S("GKCCBEBB"));
    EXPECT_EQ(blok.Waarde(S("ChrgBr")), S("SLEV"));
    EXPECT_EQ(blok.Waarde(S("CdtrSchmeId/Id/PrvtId/Othr/Id")), S("BE69ZZZ0123456789"));
    const auto tx = blok.Alle(S("DrctDbtTxInf"));
    ASSERT_EQ(tx.size(), 3);
    EXPECT_EQ(tx[0]->Waarde(S("InstdAmt")), S("125"));
    EXPECT_EQ(tx[0]->Pad(S("InstdAmt"))->Attributen.value(S("Ccy")), S("EUR"));
    EXPECT_EQ(tx[1]->Waarde(S("InstdAmt")), S("100.5"));
    // The end-to-end id is the block's id with a dash and the transaction's place in that block,
    // counted from 1.
    EXPECT_EQ(tx[2]->Waarde(S("PmtId/EndToEndId")), S("RCUR Batch2024-3"));
    EXPECT_EQ(tx[0]->Waarde(S("DrctDbtTx/MndtRltdInf/MndtId")), S("MD-10"));
    EXPECT_EQ(tx[0]->Waarde(S("DrctDbtTx/MndtRltdInf/DtOfSgntr")), S("2023-08-28"));
    EXPECT_EQ(tx[0]->Waarde(S("DrctDbtTx/MndtRltdInf/AmdmntInd")), S("false"));
    // A mandate without changes says false and leaves out the details element altogether.
    EXPECT_EQ(tx[0]->Pad(S("DrctDbtTx/MndtRltdInf/AmdmntInfDtls")), nullptr);
    EXPECT_EQ(tx[0]->Waarde(S("DbtrAgt/FinInstnId/BIC")), S("GKCCBEBB"));
    // The name comes from the account holder, not from the separate surname and first name, which
    // would give "Peeters Jan".
    EXPECT_EQ(tx[0]->Waarde(S("Dbtr/Nm")), S("Jan Peeters"));
    EXPECT_EQ(tx[0]->Pad(S("Dbtr/PstlAdr"))->Alle(S("AdrLine")).first()->Tekst, S("Kerkstraat 12"));
    EXPECT_EQ(tx[0]->Waarde(S("DbtrAcct/Id/IBAN")), S("BE68539007547034"));
    EXPECT_EQ(tx[0]->Waarde(S("RmtInf/Strd/CdtrRefInf/Tp/CdOrPrtry/Cd")), S("SCOR"));
    EXPECT_EQ(tx[0]->Waarde(S("RmtInf/Strd/CdtrRefInf/Tp/Issr")), S("BBA"));
    EXPECT_EQ(tx[0]->Waarde(S("RmtInf/Strd/CdtrRefInf/Ref")), S("+++090/9337/55493+++"));
}

TEST_F(SepaDomicilBestandTest, FirstMandateWithTwoInvoicesGoesToFrstAndFrst2)
{
    // Saturday the 7th moves to Monday the 9th for the first block. The second block's Wednesday
    // the 11th lies two days after that.
    Bestand.Uitvoering = QDate(2024, 9, 7); // a Saturday
    // Both invoices fall under mandate 10. A mandate can be collected as first only once, so the
    // second invoice goes to a block of its own with sequence type RCUR.
    const auto root = Schrijf({Rij(1, 10, S("+"), S("20")), Rij(2, 10, S("+"), S("30"))});
    const auto blokken = Blokken(*root);
    ASSERT_EQ(blokken.size(), 2);
    EXPECT_EQ(blokken[0]->Waarde(S("PmtInfId")), S("FRST Batch2024"));
    EXPECT_EQ(blokken[0]->Waarde(S("PmtTpInf/SeqTp")), S("FRST"));
    EXPECT_EQ(blokken[0]->Waarde(S("ReqdColltnDt")), S("2024-09-09")); // Monday after
    EXPECT_EQ(blokken[0]->Waarde(S("DrctDbtTxInf/InstdAmt")), S("20"));
    EXPECT_EQ(blokken[1]->Waarde(S("PmtInfId")), S("FRST2 Batch2024"));
    EXPECT_EQ(blokken[1]->Waarde(S("PmtTpInf/SeqTp")), S("RCUR"));
    EXPECT_EQ(blokken[1]->Waarde(S("ReqdColltnDt")), S("2024-09-11")); // Wednesday after
    EXPECT_EQ(blokken[1]->Waarde(S("DrctDbtTxInf/InstdAmt")), S("30"));
    // The numbering starts again at 1 in each block; the block's kind in front keeps the ids
    // apart.
    EXPECT_EQ(blokken[1]->Waarde(S("DrctDbtTxInf/PmtId/EndToEndId")), S("FRST2 Batch2024-1"));
}

TEST_F(SepaDomicilBestandTest, RecurrentMandateWithoutAmendmentKeepsBothInvoicesInRcur)
{
    Bestand.Uitvoering = QDate(2024, 9, 6); // a Friday
    // Two invoices on one mandate, but nothing to amend and no first collection: there is no need
    // for a later block, and both stay in RCUR with one date.
    const auto root = Schrijf({Rij(1, 10, S("-"), S("20")), Rij(2, 10, S("-"), S("0.75"))});
    const auto blokken = Blokken(*root);
    ASSERT_EQ(blokken.size(), 1);
    EXPECT_EQ(blokken[0]->Waarde(S("ReqdColltnDt")), S("2024-09-06"));
    const auto tx = blokken[0]->Alle(S("DrctDbtTxInf"));
    ASSERT_EQ(tx.size(), 2);
    EXPECT_EQ(tx[0]->Waarde(S("PmtId/EndToEndId")), S("RCUR Batch2024-1"));
    EXPECT_EQ(tx[1]->Waarde(S("PmtId/EndToEndId")), S("RCUR Batch2024-2"));
    EXPECT_EQ(tx[1]->Waarde(S("InstdAmt")), S("0.75"));
    EXPECT_EQ(root->Waarde(S("Document/CstmrDrctDbtInitn/GrpHdr/CtrlSum")), S("20.75"));
}

TEST_F(SepaDomicilBestandTest, AccountChangeToAnotherBankReportsSmndaThenRcur2)
{
    // Two days after Friday the 6th is Sunday the 8th, which moves on to Monday the 9th, the date
    // expected for RCUR2.
    Bestand.Uitvoering = QDate(2024, 9, 6); // a Friday: D2 is the Monday after
    TDomicilRij eerste = Rij(1, 10, S("-"), S("12.5"));
    eerste.WijzigBankrekening = S("+");
    eerste.BankrekeningVorig = S("BE71096123456769");
    // The old BIC differs from the current GKCCBEBB. That makes it a change of bank, reported as
    // SMNDA under the original agent and not as an old IBAN.
    eerste.BankrekeningBicVorig = S("GEBABEBB");
    // The copy has the same account change, yet its transaction in RCUR2 reports no amendment: the
    // change is told once, with the first invoice of the mandate.
    TDomicilRij tweede = eerste;
    tweede.FactuurID = 2;
    const auto root = Schrijf({eerste, tweede});
    const auto blokken = Blokken(*root);
    ASSERT_EQ(blokken.size(), 2);
    EXPECT_EQ(blokken[0]->Waarde(S("PmtInfId")), S("RCUR Batch2024"));
    const TKnoop& mandaat = *blokken[0]->Pad(S("DrctDbtTxInf/DrctDbtTx/MndtRltdInf"));
    EXPECT_EQ(mandaat.Waarde(S("AmdmntInd")), S("true"));
    EXPECT_EQ(mandaat.Waarde(S("AmdmntInfDtls/OrgnlDbtrAgt/FinInstnId/Othr/Id")), S("SMNDA"));
    EXPECT_EQ(mandaat.Pad(S("AmdmntInfDtls/OrgnlMndtId")), nullptr);
    EXPECT_EQ(mandaat.Pad(S("AmdmntInfDtls/OrgnlCdtrSchmeId")), nullptr);
    EXPECT_EQ(blokken[1]->Waarde(S("PmtInfId")), S("RCUR2 Batch2024"));
    EXPECT_EQ(blokken[1]->Waarde(S("PmtTpInf/SeqTp")), S("RCUR"));
    EXPECT_EQ(blokken[1]->Waarde(S("ReqdColltnDt")), S("2024-09-09"));
    EXPECT_EQ(blokken[1]->Waarde(S("DrctDbtTxInf/DrctDbtTx/MndtRltdInf/AmdmntInd")), S("false"));
    EXPECT_EQ(blokken[1]->Pad(S("DrctDbtTxInf/DrctDbtTx/MndtRltdInf/AmdmntInfDtls")), nullptr);
    // Both blocks count towards the header's sum: 12.5 + 12.5 = 25.
    EXPECT_EQ(root->Waarde(S("Document/CstmrDrctDbtInitn/GrpHdr/CtrlSum")), S("25"));
}

TEST_F(SepaDomicilBestandTest, AmendmentDetailsOfEachKind)
{
    TDomicilRij zelfdeBank = Rij(1, 10, S("-"), S("10"));
    zelfdeBank.WijzigBankrekening = S("+");
    zelfdeBank.BankrekeningVorig = S(" BE71096123456769 ");
    // Equal to the current BIC once trimmed, so the account changed within the same bank and the
    // old IBAN is reported.
    zelfdeBank.BankrekeningBicVorig = S("GKCCBEBB ");
    TDomicilRij dom80 = Rij(2, 11, S("-"), S("10"));
    dom80.MigratieDom80 = S("+");
    dom80.IdentificatieDom80 = S("123456789012 ");
    dom80.SHIdentificatieDom80 = S("12345678958");
    // This row alone has "+" and ends up in the FRST block; the other four go to RCUR.
    TDomicilRij referentie = Rij(3, 12, S("+"), S("10"));
    referentie.WijzigIdentificatie = S("+");
    referentie.IdentificatieVorig = S("OUD-12 ");
    TDomicilRij schuldeiser = Rij(4, 13, S("-"), S("10"));
    schuldeiser.SHNNaam = S("Oude school");
    schuldeiser.SHNIdentificatie = S("BE42ZZZ0999999999");
    TDomicilRij zonderWijziging = Rij(5, 14, S("-"), S("10"));
    zonderWijziging.WijzigBankrekening = S("+");
    // The flag is set, but the old account is the current one.
    zonderWijziging.BankrekeningVorig = zonderWijziging.Iban;

    const auto root = Schrijf({zelfdeBank, dom80, referentie, schuldeiser, zonderWijziging});
    const auto blokken = Blokken(*root);
    // Five mandates with one invoice each give no later blocks. FRST comes first, and the RCUR
    // block keeps the row order: tx[0] same bank, tx[1] migration, tx[2] creditor, tx[3] unchanged
    // account.
    ASSERT_EQ(blokken.size(), 2);
    const auto frst = blokken[0]->Alle(S("DrctDbtTxInf"));
    ASSERT_EQ(frst.size(), 1);
    EXPECT_EQ(frst[0]->Waarde(S("DrctDbtTx/MndtRltdInf/AmdmntInfDtls/OrgnlMndtId")), S("OUD-12"));
    const auto tx = blokken[1]->Alle(S("DrctDbtTxInf"));
    ASSERT_EQ(tx.size(), 4);
    const QString detail = S("DrctDbtTx/MndtRltdInf/AmdmntInfDtls");
    EXPECT_EQ(tx[0]->Waarde(detail + S("/OrgnlDbtrAcct/Id/IBAN")), S("BE71096123456769"));
    EXPECT_EQ(tx[0]->Pad(detail + S("/OrgnlDbtrAgt")), nullptr);
    // The old numbers get the prefix DOM80 after trimming: "123456789012 " becomes
    // "DOM80123456789012".
    EXPECT_EQ(tx[1]->Waarde(detail + S("/OrgnlMndtId")), S("DOM80123456789012"));
    EXPECT_EQ(tx[1]->Waarde(detail + S("/OrgnlCdtrSchmeId/Id/PrvtId/Othr/Id")), S("DOM8012345678958"));
    EXPECT_EQ(tx[1]->Waarde(detail + S("/OrgnlCdtrSchmeId/Id/PrvtId/Othr/SchmeNm/Prtry")), S("SEPA"));
    // A migration reports the creditor's old number without a name, whereas the changed creditor
    // in tx[2] reports both.
    EXPECT_EQ(tx[1]->Pad(detail + S("/OrgnlCdtrSchmeId/Nm")), nullptr);
    EXPECT_EQ(tx[2]->Waarde(detail + S("/OrgnlCdtrSchmeId/Nm")), S("Oude school"));
    EXPECT_EQ(tx[2]->Waarde(detail + S("/OrgnlCdtrSchmeId/Id/PrvtId/Othr/Id")), S("BE42ZZZ0999999999"));
    // An account change to the same account reports nothing.
    EXPECT_EQ(tx[3]->Waarde(S("DrctDbtTx/MndtRltdInf/AmdmntInd")), S("false"));
}

TEST_F(SepaDomicilBestandTest, TheAmendmentTestInItsOrder)
{
    struct Geval
    {
        const char* Naam;
        // Changes a fresh row that has no amendment by itself, so the outcome is due to this
        // change alone.
        std::function<void(TDomicilRij&)> Zet;
        bool Verwacht;
    };
    const QList<Geval> gevallen{
        {"niets", [](TDomicilRij&) {}, false},
        {"referentie", [](TDomicilRij& r) { r.WijzigIdentificatie = S("+"); }, true},
        {"dom80", [](TDomicilRij& r) { r.MigratieDom80 = S("+"); }, true},
        {"andere rekening",
         [](TDomicilRij& r) {
             r.WijzigBankrekening = S("+");
             r.BankrekeningVorig = S("BE71096123456769");
         },
         true},
        {"zelfde rekening (getrimd)",
         [](TDomicilRij& r) {
             r.WijzigBankrekening = S("+");
             // The blank is in front here and behind in the row's own IBAN; both are trimmed
             // before they are compared, so this is no change.
             r.BankrekeningVorig = S(" BE68539007547034");
         },
         false},
        {"vorige rekening zonder vlag", [](TDomicilRij& r) { r.BankrekeningVorig = S("BE71096123456769"); },
         false},
        {"andere schuldeiser-id", [](TDomicilRij& r) { r.SHNIdentificatie = S("X"); }, true},
        {"andere schuldeiser-naam", [](TDomicilRij& r) { r.SHNNaam = S("X"); }, true},
        {"naam enkel in blanco's verschillend", [](TDomicilRij& r) { r.SHNNaam += S("  "); }, false},
    };
    for (const Geval& geval : gevallen) {
        // A new row for each case keeps the changes of one case out of the next.
        TDomicilRij rij = Rij(1, 1, S("-"), S("1"));
        geval.Zet(rij);
        EXPECT_EQ(TSepaDomicilBestand::Amendement(rij), geval.Verwacht) << geval.Naam;
    }
}

TEST_F(SepaDomicilBestandTest, NamesAreCutAt35)
{
    // With "RCUR2 " in front this makes 6 + 25 = 31 characters, and "-1" brings the end-to-end id
    // to 33, so both fit within 35 uncut.
    Bestand.Uniek = S("ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 characters
    TDomicilRij eerste = Rij(1, 10, S("-"), S("5"));
    // The changed reference is what sends the second invoice to RCUR2; without an amendment both
    // would stay in RCUR.
    eerste.WijzigIdentificatie = S("+");
    TDomicilRij tweede = eerste;
    tweede.FactuurID = 2;
    auto root = Schrijf({eerste, tweede});
    auto blokken = Blokken(*root);
    ASSERT_EQ(blokken.size(), 2);
    EXPECT_EQ(blokken[1]->Waarde(S("PmtInfId")), S("RCUR2 ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(blokken[1]->Waarde(S("PmtInfId")).size(), 31);
    EXPECT_EQ(blokken[1]->Waarde(S("DrctDbtTxInf/PmtId/EndToEndId")), S("RCUR2 ABCDEFGHIJKLMNOPQRSTUVWXY-1"));

    // At 41 characters this is longer than the 35 that the ids may have.
    Bestand.Uniek = S("Invorderingen-september-2024-scholen-Gent"); // a file name without a point
    root = Schrijf({Rij(1, 10, S("-"), S("5"))});
    EXPECT_EQ(root->Waarde(S("Document/CstmrDrctDbtInitn/GrpHdr/MsgId")), Bestand.Uniek.left(35));
    blokken = Blokken(*root);
    EXPECT_EQ(blokken[0]->Waarde(S("PmtInfId")), (S("RCUR ") + Bestand.Uniek).left(35));
    // "RCUR " leaves room for 30 characters of the name. The "-1" falls beyond the cut, so this id
    // equals the block's id.
    EXPECT_EQ(blokken[0]->Waarde(S("DrctDbtTxInf/PmtId/EndToEndId")), (S("RCUR ") + Bestand.Uniek).left(35));
}

TEST_F(SepaDomicilBestandTest, DebtorTextsFoldedAndCutAt70)
{
    TDomicilRij rij = Rij(1, 10, S("-"), S("5"));
    // 25 characters followed by 80 times x make 105, of which 70 are kept. é and ë become e, while
    // &, Ç and _ each become a blank, so the length does not change before the cut.
    rij.Rekeninghouder = S("Renée Dubois & Zoë Ça_va ") + QString(80, QLatin1Char('x'));
    rij.TypeIden = S("P");
    rij.Straat = S(" Rue de l'Église ");
    rij.Straatnr = S(" 3 ");
    rij.Straatbus = S(" b ");
    const auto root = Schrijf({rij});
    const TKnoop& tx = *Blokken(*root).first()->Pad(S("DrctDbtTxInf"));
    const QString naam = tx.Waarde(S("Dbtr/Nm"));
    EXPECT_EQ(naam.size(), 70);
    EXPECT_TRUE(naam.startsWith(S("Renee Dubois   Zoe  a va xx"))) << naam.toStdString();
    // Street, number and box are trimmed and joined by single blanks. The apostrophe stays and the
    // É becomes a blank.
    EXPECT_EQ(tx.Pad(S("Dbtr/PstlAdr"))->Alle(S("AdrLine")).first()->Tekst, S("Rue de l' glise 3 b"));
}

TEST_F(SepaDomicilBestandTest, OnlyEligibleRowsAreCountedAndWritten)
{
    TDomicilRij betaald = Rij(1, 10, S("-"), S("40"));
    // Paid in full, so nothing is open and the row is left out although it is selected.
    betaald.Betaald = Currency(40);
    betaald.Bic.clear(); // not checked: nothing left to collect
    TDomicilRij nietGekozen = Rij(2, 11, S("-"), S("40"));
    nietGekozen.Geselecteerd = false;
    TDomicilRij deels = Rij(3, 12, S("-"), S("40"));
    deels.Betaald = Currency(15);
    const TDomicilTelling telling = TDomicilTelling::Tel({betaald, nietGekozen, deels});
    EXPECT_EQ(telling.TelDetail, 1);
    // The open part is counted, not the invoice amount: 40 - 15 = 25.
    EXPECT_EQ(telling.ControleSom, Currency(25));
    // The cleared BIC of the paid row is not reported, as that row is not collected.
    EXPECT_TRUE(telling.Ontbrekend.isEmpty());
    const auto root = Schrijf({betaald, nietGekozen, deels});
    const auto tx = Blokken(*root).first()->Alle(S("DrctDbtTxInf"));
    ASSERT_EQ(tx.size(), 1);
    EXPECT_EQ(tx[0]->Waarde(S("InstdAmt")), S("25"));
}

TEST_F(SepaDomicilBestandTest, CountsListMandatesOnceAndMissingAccounts)
{
    TDomicilRij zonderBic = Rij(3, 11, S("-"), S("5"));
    // Blanks alone count as a missing BIC.
    zonderBic.Bic = S("  ");
    TDomicilRij personeel = Rij(4, 12, S("-"), S("5"));
    personeel.TypeIden = S("P");
    personeel.Iban.clear();
    personeel.Naam = S(" Janssens ");
    personeel.Voornaam = S("An");
    const TDomicilTelling telling =
        TDomicilTelling::Tel({Rij(1, 10, S("+"), S("5")), Rij(2, 10, S("+"), S("5")), zonderBic, personeel});
    // Mandate 10 occurs on two rows but is listed once, in order of first appearance.
    EXPECT_EQ(telling.Mandaten, (QList<int>{10, 11, 12}));
    // These are invoice numbers: invoice 2 is the second one for mandate 10.
    EXPECT_EQ(telling.LatereFacturen, QList<int>{2});
    // Blanks are part of the expected text: the first line ends in one, and the untrimmed surname
    // gives the second line two after its dash.
    EXPECT_EQ(telling.Ontbrekend, (QStringList{S("- Peeters Jan "), S("-  Janssens An")}));
}

TEST_F(SepaDomicilBestandTest, ErrorsWriteNoFile)
{
    const QString pad = Map.filePath(S("batch.xml"));
    TDomicilRij dom80 = Rij(1, 10, S("-"), S("5"));
    // A migration also needs the creditor's old number, which Rij leaves empty; that is the error
    // expected below.
    dom80.MigratieDom80 = S("+");
    dom80.Identificatie = S(" MD-10 ");
    // The first row is valid, so the error comes from the second one, and still no part of the
    // file may be left behind.
    Bestand.Rijen = {Rij(2, 11, S("-"), S("5")), dom80};
    try {
        // Called directly and not through Schrijf, which would go on to validate and read a file
        // that must not exist.
        Bestand.CreateXML(pad);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(
            e.Message(),
            S("Er wordt gevraagd het mandaat MD-10 te migreren, maar nummer Dom'80 schuldeiser ontbreekt"));
    }
    EXPECT_FALSE(QFile::exists(pad));

    TDomicilRij ongeldig = Rij(3, 12, S(" "), S("5"));
    ongeldig.Identificatie = S("MD-12");
    // "?" is no valid value either, but this row is not selected, so the message names MD-12
    // alone.
    TDomicilRij nietGekozen = Rij(4, 13, S("?"), S("5"));
    nietGekozen.Geselecteerd = false;
    Bestand.Rijen = {Rij(2, 11, S("-"), S("5")), ongeldig, nietGekozen};
    try {
        Bestand.CreateXML(pad);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Geen geldige invordering (Eerste/Volgende) bij mandaat : \r\n- MD-12"));
    }
    EXPECT_FALSE(QFile::exists(pad));
}

TEST_F(SepaDomicilBestandTest, NamespaceOnTheRootAloneInIndentedUtf8)
{
    // The reader resolves namespaces, so the place and number of the declarations can only be seen
    // in the bytes.
    QByteArray ruw;
    Schrijf({Rij(1, 10, S("-"), S("5"))}, &ruw);
    EXPECT_TRUE(ruw.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(ruw.contains("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"));
    // Exactly the two declarations on Document; a repeat on an inner element would raise the
    // count.
    EXPECT_EQ(ruw.count("xmlns"), 2);
    EXPECT_TRUE(ruw.contains("\n    <CstmrDrctDbtInitn>\n"));
    EXPECT_TRUE(ruw.contains("Zo\xc3\xab")); // the initiating party in UTF-8
}

TEST(SepaDomicilHulp, BankWorkingDay)
{
    // Saturday and Sunday both move to the Monday after; Friday and Monday stay as they are.
    EXPECT_EQ(TSepaDomicilBestand::Bankwerkdag(QDate(2024, 9, 7)), QDate(2024, 9, 9));
    EXPECT_EQ(TSepaDomicilBestand::Bankwerkdag(QDate(2024, 9, 8)), QDate(2024, 9, 9));
    EXPECT_EQ(TSepaDomicilBestand::Bankwerkdag(QDate(2024, 9, 6)), QDate(2024, 9, 6));
    EXPECT_EQ(TSepaDomicilBestand::Bankwerkdag(QDate(2024, 9, 9)), QDate(2024, 9, 9));
}

// In whole cents, as the bank takes them: halves of a cent away from zero.
TEST(SepaDomicilHulp, AmountsInTheirShortestForm)
{
    // The raw value counts ten-thousandths, so 50 is half a cent and becomes 0.01, while 49
    // becomes 0. -49 gives "0" without a minus sign. 123449999 is 12344.9999 and rounds up to
    // 12345, written without decimals.
    const QList<std::pair<qint64, const char*>> gevallen{
        {1250000, "125"}, {125000, "12.5"}, {7500, "0.75"},         {2500000, "250"}, {0, "0"},
        {1, "0"},         {49, "0"},        {50, "0.01"},           {-50, "-0.01"},   {-49, "0"},
        {123456789, "12345.68"},           {123449999, "12345"},   {123450000, "12345"}};
    for (const auto& [raw, tekst] : gevallen)
        EXPECT_EQ(TSepaDomicilBestand::Bedrag(Currency::FromRaw(raw)), QString::fromLatin1(tekst)) << raw;
}

TEST(SepaDomicilHulp, BatchNameOfTheFileName)
{
    // The extension is dropped; a name without one is kept whole.
    EXPECT_EQ(TSepaDomicilBestand::BatchNaam(S("Batch2024.XML")), S("Batch2024"));
    EXPECT_EQ(TSepaDomicilBestand::BatchNaam(S("Batch2024")), S("Batch2024"));
    EXPECT_EQ(TSepaDomicilBestand::BatchNaam(S("FACT 20240905.XML")), S("FACT 20240905"));
    // The name is cut to 25 characters, which leaves room in a 35-character id for the block's
    // kind and a number.
    EXPECT_EQ(TSepaDomicilBestand::BatchNaam(S("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123.XML")),
              S("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    // The cut at 25 falls just after the blank; that trailing blank is removed too, which leaves
    // 24 characters.
    EXPECT_EQ(TSepaDomicilBestand::BatchNaam(S("ABCDEFGHIJKLMNOPQRSTUVWX Z.XML")),
              S("ABCDEFGHIJKLMNOPQRSTUVWX"));
}

TEST(SepaDomicilHulp, RowsReadTheDebtorSideOfTheMandate)
{
    // An in-memory dataset with the columns of both the pupil and the staff member. The two sides
    // have different values, so reading the wrong one shows at once.
    TQumoClientDataSet rijen;
    for (const char* naam : {"J_BOOLEAN1", "MD_TYPEIDEN", "MD_IDENTIFICATIE", "MD_EERSTE", "LL_BANKREKENING",
                             "LL_BANKREKENINGBIC", "LL_NAAM", "LA_STRAAT", "LLGM_DEELGEMEENTE",
                             "LLLN_ISOCODE", "PS_BANKREKENING", "PS_BANKREKENINGBIC", "PS_NAAM", "PA_STRAAT",
                             "PSGM_DEELGEMEENTE", "PSLN_ISOCODE"})
        rijen.FieldDefs().Add(QString::fromLatin1(naam), TFieldType::ftString, 40);
    for (const char* naam : {"JD_FACTUURID", "MD_ID"})
        rijen.FieldDefs().Add(QString::fromLatin1(naam), TFieldType::ftInteger);
    for (const char* naam : {"JD_BEDRAG", "JD_BETAALD"})
        rijen.FieldDefs().Add(QString::fromLatin1(naam), TFieldType::ftCurrency);
    rijen.FieldDefs().Add(S("MD_ONDERTEKENING"), TFieldType::ftDate);
    // The field definitions have to be complete before this call, which makes the dataset from
    // them.
    rijen.CreateDataSet();
    // Both sides are filled whatever the type, so the type alone decides which values Lees
    // returns.
    const auto voegToe = [&rijen](const QString& type, const QString& gekozen) {
        rijen.Append();
        const auto zet = [&rijen](const char* naam, const QString& waarde) {
            rijen.FieldByName(QString::fromLatin1(naam))->SetAsString(waarde);
        };
        zet("J_BOOLEAN1", gekozen);
        zet("MD_TYPEIDEN", type);
        zet("MD_EERSTE", S("+"));
        zet("LL_BANKREKENING", S("BE68539007547034"));
        zet("LL_BANKREKENINGBIC", S("GKCCBEBB"));
        zet("LL_NAAM", S("Peeters"));
        zet("LA_STRAAT", S("Kerkstraat"));
        zet("LLGM_DEELGEMEENTE", S("Gent"));
        zet("LLLN_ISOCODE", S("BE"));
        zet("PS_BANKREKENING", S("BE71096123456769"));
        zet("PS_BANKREKENINGBIC", S("GEBABEBB"));
        zet("PS_NAAM", S("Janssens"));
        zet("PA_STRAAT", S("Stationsstraat"));
        zet("PSGM_DEELGEMEENTE", S("Brugge"));
        zet("PSLN_ISOCODE", S("NL"));
        rijen.FieldByName(S("JD_FACTUURID"))->SetAsInteger(7);
        rijen.FieldByName(S("MD_ID"))->SetAsInteger(3);
        rijen.FieldByName(S("JD_BEDRAG"))->SetAsCurrency(Currency::FromRaw(1250000));
        rijen.FieldByName(S("JD_BETAALD"))->SetAsCurrency(Currency::FromRaw(25000));
        rijen.FieldByName(S("MD_ONDERTEKENING"))->SetAsDate(QDate(2023, 8, 28));
        rijen.Post();
    };
    voegToe(S("L"), S("+"));
    voegToe(S("P"), S("-"));
    voegToe(S(""), S("+"));

    rijen.First();
    TDomicilRij rij = TDomicilRij::Lees(rijen);
    EXPECT_TRUE(rij.Geselecteerd);
    EXPECT_EQ(rij.FactuurID, 7);
    EXPECT_EQ(rij.MandaatID, 3);
    // 1250000 - 25000 = 1225000, that is 125 less 2.50 paid, or 122.50 open.
    EXPECT_EQ(rij.Open(), Currency::FromRaw(1225000));
    EXPECT_EQ(rij.Ondertekening, QDate(2023, 8, 28));
    EXPECT_EQ(rij.Eerste, S("+"));
    EXPECT_EQ((QStringList{rij.Iban, rij.Bic, rij.Naam, rij.Straat, rij.Deelgemeente, rij.Isocode}),
              (QStringList{S("BE68539007547034"), S("GKCCBEBB"), S("Peeters"), S("Kerkstraat"), S("Gent"),
                           S("BE")}));
    rijen.Next();
    rij = TDomicilRij::Lees(rijen);
    EXPECT_FALSE(rij.Geselecteerd);
    // The amount is open, but a row that is not selected does not qualify.
    EXPECT_FALSE(rij.Aanmerking());
    EXPECT_EQ((QStringList{rij.Iban, rij.Bic, rij.Naam, rij.Straat, rij.Deelgemeente, rij.Isocode}),
              (QStringList{S("BE71096123456769"), S("GEBABEBB"), S("Janssens"), S("Stationsstraat"),
                           S("Brugge"), S("NL")}));
    // Any type but "P" reads the pupil's side.
    rijen.Next();
    EXPECT_EQ(TDomicilRij::Lees(rijen).Naam, S("Peeters"));
}

} // namespace

namespace {

// Four bytes in UTF-8 but two units in a QString, so a cut by length can fall in the middle of it.
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// What the direct-debit file does with values as outside data brings them:
// refused with a Dutch message naming the invoice and mandate, or valid
// against the schema; a refused file is never written.
struct TDomicilGeval
{
    QString Naam;
    // Gets both the writer and the row, as a case may spoil the creditor's data or the debtor's.
    std::function<void(TSepaDomicilBestand&, TDomicilRij&)> Zet;
    // The text between the fixed opening and the closing point of the message.
    QString Weigering; // empty: the file must be valid
    // Pieces that must occur in the written file; Zonder has those that must not.
    QStringList Bevat = {};
    QStringList Zonder = {};
    // The number that Vervangen() must give after writing; when left out, no replacement may be
    // counted.
    int Vervangen = 0;
};

QList<TDomicilGeval> DomicilGevallen()
{
    QList<TDomicilGeval> gevallen;
    // The positions lie around the cut at 70. With 69 letters in front, the two units of the emoji
    // are the 70th and the 71st, and a plain cut would keep half of it.
    for (int plaats = 66; plaats <= 72; ++plaats)
        gevallen.append({S("namen met emoji op %1").arg(plaats), [plaats](TSepaDomicilBestand& b, TDomicilRij& r) {
                             b.Schuldeiser.Naam = QString(plaats, QLatin1Char('s')) + Emoji + S("ss");
                             r.Rekeninghouder = QString(plaats, QLatin1Char('r')) + Emoji + S("rr");
                             // The street is three shorter than the names, so the emoji sits at
                             // another place in the address line.
                             r.Straat = QString(plaats - 3, QLatin1Char('k')) + Emoji;
                         }});
    gevallen.append({S("IBAN en BIC met blanco's en kleine letters"),
                     [](TSepaDomicilBestand& b, TDomicilRij& r) {
                         // Blanks inside the value are removed as well as those around it, and the
                         // letters become capitals.
                         r.Iban = S(" be68 5390 0754 7034 ");
                         r.Bic = S("gkcc bebb");
                         b.BankrekeningIBAN = S("be71 0961 2345 6769");
                         b.BIC = S(" gkccbebb");
                     },
                     {},
                     {S("<IBAN>BE68539007547034</IBAN>"), S("<IBAN>BE71096123456769</IBAN>"), S("<BIC>GKCCBEBB</BIC>")}});
    gevallen.append({S("bedrag en controlesom met vier decimalen"),
                     [](TSepaDomicilBestand&, TDomicilRij& r) { r.Bedrag = Currency::FromRaw(123456); },
                     {},
                     {S("<CtrlSum>12.35</CtrlSum>"), S(">12.35</InstdAmt>")}});
    gevallen.append({S("een open bedrag onder een halve cent"),
                     [](TSepaDomicilBestand&, TDomicilRij& r) { r.Bedrag = Currency::FromRaw(40); },
                     S("De invordering van factuur 1 (mandaat MD-1) heeft een open bedrag van minder dan een cent")});
    gevallen.append({S("lege gestructureerde mededeling"),
                     [](TSepaDomicilBestand&, TDomicilRij& r) { r.OGM = S("  "); },
                     {},
                     {},
                     {S("<RmtInf>"), S("<Ref")}});
    gevallen.append({S("land in kleine letters en een ongeldig land"),
                     [](TSepaDomicilBestand& b, TDomicilRij& r) {
                         r.Isocode = S("nl");
                         // Three letters are no country code, so the creditor's Ctry is left out.
                         // The search for "<Ctry>BE" below would find both BE and BEL.
                         b.Schuldeiser.Isocode = S("BEL");
                     },
                     {},
                     {S("<Ctry>NL</Ctry>")},
                     {S("<Ctry>BE")}});
    gevallen.append({S("stuurtekens"),
                     [](TSepaDomicilBestand& b, TDomicilRij& r) {
                         // The tab counts as one replacement and the control character in the name
                         // as two, which gives the 3 expected.
                         r.OGM = S("+++090/9337/55493+++\t");
                         b.Schuldeiser.Naam = S("Sint-Jozef\x1binstituut");
                     },
                     {},
                     // The creditor's name is written twice, each time counted.
                     {S("<Nm>Sint-Jozef instituut</Nm>")},
                     {},
                     3});
    gevallen.append({S("een IBAN van verkeerde vorm"),
                     [](TSepaDomicilBestand&, TDomicilRij& r) { r.Iban = S("BE68/5390"); },
                     S("De invordering van factuur 1 (mandaat MD-1) heeft geen geldig IBAN ('BE68/5390')")});
    gevallen.append({S("een BIC van verkeerde vorm"),
                     [](TSepaDomicilBestand& b, TDomicilRij&) { b.BIC = S("GKCC"); },
                     S("De rekening van de schuldeiser heeft geen geldige BIC ('GKCC')")});
    gevallen.append({S("geen rekeninghouder"),
                     [](TSepaDomicilBestand&, TDomicilRij& r) { r.Rekeninghouder = S("\x07"); },
                     S("De invordering van factuur 1 (mandaat MD-1) heeft geen naam van de rekeninghouder")});
    gevallen.append({S("geen mandaatnummer"),
                     [](TSepaDomicilBestand&, TDomicilRij& r) { r.Identificatie = S(" "); },
                     S("De invordering van factuur 1 (mandaat ) heeft geen mandaatnummer")});
    return gevallen;
}

} // namespace

TEST_F(SepaDomicilBestandTest, ValuesAreMadeSoundOrTheFileIsRefused)
{
    // The cases change Bestand itself, so each one starts again from this copy.
    const TSepaDomicilBestand basis = Bestand;
    int n = 0;
    for (const TDomicilGeval& g : DomicilGevallen()) {
        Bestand = basis;
        TDomicilRij rij = Rij(1, 1, S("-"), S("25"));
        g.Zet(Bestand, rij);
        Bestand.Rijen = {rij};
        // Counted after Zet, since a case may have changed the amount. With a single row there are
        // no later invoices to pass on.
        const TDomicilTelling telling = TDomicilTelling::Tel(Bestand.Rijen);
        Bestand.TelDetail = telling.TelDetail;
        Bestand.ControleSom = telling.ControleSom;
        // A file name per case, so a file from an earlier case cannot be mistaken for one that a
        // refused case left behind.
        const QString pad = Map.filePath(S("geval%1.xml").arg(++n));
        try {
            Bestand.CreateXML(pad);
            EXPECT_TRUE(g.Weigering.isEmpty()) << qPrintable(g.Naam);
        } catch (const Exception& e) {
            // When Weigering is empty this comparison fails too, so an unexpected refusal is
            // reported with its message.
            EXPECT_EQ(e.Message(), S("Het domiciliëringsbestand wordt niet gemaakt: ") + g.Weigering + QLatin1Char('.'))
                << qPrintable(g.Naam);
            EXPECT_FALSE(QFile::exists(pad)) << qPrintable(g.Naam);
            continue;
        }
        EXPECT_TRUE(Xmlschema::Geldig(pad, "/sepa/pain.008.001.02.xsd")) << qPrintable(g.Naam);
        QFile file(pad);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        for (const QString& stuk : g.Bevat)
            EXPECT_TRUE(xml.contains(stuk)) << qPrintable(g.Naam) << ": " << qPrintable(stuk);
        for (const QString& stuk : g.Zonder)
            EXPECT_FALSE(xml.contains(stuk)) << qPrintable(g.Naam) << ": " << qPrintable(stuk);
        // Goes through the text unit by unit: a high surrogate must be followed by a low one and a
        // low one preceded by a high one, which shows that no cut split a character.
        for (qsizetype i = 0; i < xml.size(); ++i) {
            if (xml.at(i).isHighSurrogate())
                EXPECT_TRUE(i + 1 < xml.size() && xml.at(i + 1).isLowSurrogate()) << qPrintable(g.Naam);
            else if (xml.at(i).isLowSurrogate())
                EXPECT_TRUE(i > 0 && xml.at(i - 1).isHighSurrogate()) << qPrintable(g.Naam);
        }
        EXPECT_EQ(Bestand.Vervangen(), g.Vervangen) << qPrintable(g.Naam);
    }
}
