/*
 * Checks the fixed-width text of the pupil count message and its four kinds of data line, in both
 * directions. TBSTOpbouw builds a shipment holding one message with a header; the tests add lines
 * to it, set fields and compare slices of the 210-character text, and one reads such a text back.
 * Another test loads a whole shipment from a fixture and then from a stream. The last builds a
 * one-row dataset and lets four fillers copy it into lines through a shared TDataSource. Offsets
 * in the slices count from zero, so changing a field's width moves every later expectation.
 */
#include "Dbzerozull.h"
#include "Statistischetelling.h"

#include "db/Db.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QVariant>

#include <memory>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside QString; inside the unnamed namespace it would not be picked up and failures would not
// show readable text. Being static, it does not clash with the same function in another test
// source.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Smallest setup in which a line can be created: Create needs both the shipment and a message to
// put the line in.
struct TBSTOpbouw
{
    TZerozuZending Zending;
    TLeerlingBST* Bericht = nullptr;

    TBSTOpbouw()
    {
        Zending.SetInstellingsNummer(12345);
        Bericht = new TLeerlingBST(&Zending);
        auto* header = TZendingLijn::Create<TLeerlingBSTBerichtHeader>(&Zending, Bericht);
        header->SetTellingsDatum(QDate(2020, 10, 1));
        header->SetHoofdStructuur(hs211);
    }
};

// Reads a line's text back into a new line of the same class.
template<class T>
T* LeesTerug(TBSTOpbouw& opbouw, const QString& tekst)
{
    // The new line joins the same message as the one that was written, so the message grows by one
    // line with each call.
    auto* lijn = TZendingLijn::Create<T>(&opbouw.Zending, opbouw.Bericht);
    lijn->SetAsString(tekst);
    return lijn;
}

} // namespace

TEST(Statistischetelling, BasisLineWritesAndReadsEstablishmentAndLanguageSystem)
{
    TBSTOpbouw opbouw;
    auto* lijn = TZendingLijn::Create<TBSTBasisOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    // A new line takes over neither the shipment's number nor the header's main structure. Both
    // must be set on the line itself, or positions 12 to 20 stay zeros, as the last line in the
    // layout test shows.
    lijn->SetInstellingsNummer(12345);
    lijn->SetHoofdStructuur(hs211);
    lijn->SetVestigingsPlaats(12);
    lijn->SetTaalStelsel(1);
    lijn->SetAantalKleuters(45);
    lijn->SetAantalZesdeLeerjaar(7);
    const QString tekst = lijn->GetLine();
    // The length is asserted first because the slices below mean nothing in a text of another
    // size.
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(12), QStringLiteral("017001000001"));
    EXPECT_EQ(tekst.mid(12, 9), QStringLiteral("012345211"));
    EXPECT_EQ(tekst.mid(21, 3), QStringLiteral("012"));
    EXPECT_EQ(tekst.mid(24, 1), QStringLiteral("1"));
    // Seven counts of three digits start at 25: 045, five unset counts as 000, then 007. They end
    // at 46, and the remaining 164 blanks bring the line to 210.
    EXPECT_EQ(tekst.mid(25, 21), QStringLiteral("045000000000000000007"));
    EXPECT_EQ(tekst.mid(46), QString(164, QLatin1Char(' ')));

    auto* terug = LeesTerug<TBSTBasisOnderwijs>(opbouw, tekst);
    EXPECT_EQ(terug->GetErrorCount(), 0);
    EXPECT_EQ(terug->VestigingsPlaats(), 12);
    EXPECT_EQ(terug->TaalStelsel(), 1);
    EXPECT_EQ(terug->AantalKleuters(), 45);
    EXPECT_EQ(terug->AantalEersteLeerjaar(), 0);
    EXPECT_EQ(terug->AantalZesdeLeerjaar(), 7);
    EXPECT_EQ(terug->GetLine(), tekst);
    // Field indexes count from zero and include six leading fields, so the first field of this
    // line's own is number 6. Establishment and language system take 6 and 7, which puts the first
    // count at 8.
    EXPECT_EQ(terug->GetFieldNames(6), QStringLiteral("VestigingsPlaats"));
    EXPECT_EQ(terug->GetFieldNames(8), QStringLiteral("Aantal Kleuters"));
}

TEST(Statistischetelling, LayoutsOfTheFourLines)
{
    TBSTOpbouw opbouw;
    auto* buitengewoon = TZendingLijn::Create<TBSTBuitengewoonBasisOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    buitengewoon->SetAantalKleuterType2(1);
    buitengewoon->SetAantalBasisType8(8);
    EXPECT_EQ(buitengewoon->GetLine().size(), 210);
    EXPECT_EQ(buitengewoon->GetLine().mid(25, 3), QStringLiteral("001"));
    // Fourteen counts start at 25: six for types 2 to 7, then eight for basis types 1 to 8. The
    // last is count 13, so it starts at 25 + 13 * 3 = 64, and its field index is 8 + 13 = 21.
    EXPECT_EQ(buitengewoon->GetLine().mid(64, 3), QStringLiteral("008"));
    EXPECT_EQ(buitengewoon->GetFieldNames(21), QStringLiteral("Aantal Basis Type 8"));

    auto* secundair = TZendingLijn::Create<TBSTSecundairOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    secundair->SetAantalAnderstaligeNieuwKomers(3);
    secundair->SetAantalLJ2G1(4);
    secundair->SetAantalKSOLJ3G3(30);
    const QString s = secundair->GetLine();
    EXPECT_EQ(s.size(), 210);
    // This line has no establishment or language system, so its counts start at 21 instead of 25.
    // LJ2G1 is the third count, at 21 + 2 * 3 = 27, and KSOLJ3G3 the thirtieth, at 21 + 29 * 3 =
    // 108. Six leading fields and thirty counts give the 36 fields.
    EXPECT_EQ(s.mid(21, 3), QStringLiteral("003"));
    EXPECT_EQ(s.mid(27, 3), QStringLiteral("004"));
    EXPECT_EQ(s.mid(108, 3), QStringLiteral("030"));
    EXPECT_EQ(secundair->GetFieldCount(), 36);
    EXPECT_EQ(secundair->GetFieldNames(6), QStringLiteral("Aantal Anderstalige Nieuwkomers"));
    EXPECT_EQ(secundair->GetFieldNames(35), QStringLiteral("Aantal KSO LJ3G3"));

    auto* bso = TZendingLijn::Create<TBSTBuitengewoonSecundairOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    // Six leading fields and eleven counts. The 42 characters checked below are six for the
    // institution number, three for the main structure and 33 for the counts.
    EXPECT_EQ(bso->GetFieldCount(), 17);
    EXPECT_EQ(bso->GetFieldNames(16), QStringLiteral("Aantal OpleidingsVorm 4"));
    // Unknown counts and an unset main structure are written as zeros.
    EXPECT_EQ(bso->GetLine().mid(12, 42), QStringLiteral("000000000") + QString(33, QLatin1Char('0')));
}

TEST(Statistischetelling, HeaderWritesBlanksWhereItHasNoFields)
{
    TBSTOpbouw opbouw;
    const QString kop = opbouw.Bericht->GetLine(0)->GetLine();
    ASSERT_EQ(kop.size(), 210);
    EXPECT_EQ(kop.mid(12, 5), QStringLiteral("10003"));
    // These eleven positions belong to no field and are filled with spaces, unlike an unset
    // number, which comes out as zeros.
    EXPECT_EQ(kop.mid(17, 11), QString(11, QLatin1Char(' ')));
    EXPECT_EQ(kop.mid(28, 3), QStringLiteral("211"));
    EXPECT_EQ(opbouw.Bericht->BerichtDescription(), QStringLiteral("Leerling Beperkte Statistische Telling."));
}

TEST(Statistischetelling, ReadsAMessageFromAFileUpToItsEnd)
{
    TZerozuZending zending;
    zending.LoadFromFile(Testpaths::Path(Testpaths::DataDir, "/statistischetelling/bst_buitengewoon_secundair.txt"));
    // GoogleTest evaluates the streamed text only when the assertion fails, so GetError(0) is not
    // called on an empty error list.
    ASSERT_EQ(zending.GetErrorCount(), 0) << zending.GetError(0).toStdString();
    ASSERT_EQ(zending.GetBerichtCount(), 1);
    auto* bericht = dynamic_cast<TLeerlingBST*>(zending.GetBericht(0));
    // dynamic_cast gives null when the reader chose another class. ASSERT leaves the test at that
    // point, where EXPECT would go on to dereference the null pointer.
    ASSERT_NE(bericht, nullptr);
    // Header, one data line and the end line: the end counts as a line of the message.
    ASSERT_EQ(bericht->GetLineCount(), 3);
    EXPECT_NE(dynamic_cast<TBerichtEinde*>(bericht->GetLine(2)), nullptr);
    auto* lijn = dynamic_cast<TBSTBuitengewoonSecundairOnderwijs*>(bericht->GetLine(1));
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->GetErrorCount(), 0);
    EXPECT_EQ(lijn->InstellingsNummer(), 12345);
    EXPECT_EQ(lijn->HoofdStructuur(), hs321);
    EXPECT_EQ(lijn->AantalType1(), 1);
    EXPECT_EQ(lijn->AantalType7(), 7);
    EXPECT_EQ(lijn->AantalOpleidingsVorm1(), 10);
    EXPECT_EQ(lijn->AantalOpleidingsVorm4(), 13);

    // A line after the end belongs to no message.
    QByteArray bytes;
    {
        // The inner block closes the file as soon as its bytes have been copied.
        QFile file(Testpaths::Path(Testpaths::DataDir, "/statistischetelling/bst_buitengewoon_secundair.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // The extra record is well formed: type 0172, line number 000004, institution 012345,
    // structure 311 and a first count of 005, padded to 210. Its place after the end line is what
    // makes it an error.
    bytes += QByteArray("0172010000040123453110050").leftJustified(210, ' ') + "\r\n";
    // QBuffer works on the array itself without owning it, so bytes has to outlive the buffer and
    // is completed before the buffer is opened.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TZerozuZending verder;
    verder.LoadFromStream(buffer);
    // The stray line opens no second message and is not added to the closed one; it shows up only
    // as an error on the shipment.
    EXPECT_EQ(verder.GetBerichtCount(), 1);
    EXPECT_EQ(verder.GetBericht(0)->GetLineCount(), 3);
    EXPECT_GT(verder.GetErrorCount(), 0);
}

namespace {

// Builds a dataset with a single posted row, one text column per key. QMap iterates in key order,
// so the column positions say nothing about the order of fields in a line. The caller owns the
// dataset and must keep it alive while a TDataSource points at it.
std::unique_ptr<TDataSet> BSTRij(const QMap<QString, QVariant>& waarden)
{
    // The columns must be defined before CreateDataSet, and values can be set only between Append
    // and Post.
    auto dataset = std::make_unique<TDataSet>();
    for (auto it = waarden.begin(); it != waarden.end(); ++it)
        dataset->FieldDefs().Add(it.key(), TFieldType::ftString, 40);
    dataset->CreateDataSet();
    dataset->Append();
    for (auto it = waarden.begin(); it != waarden.end(); ++it) {
        // A null value still gets its column in the loop above, but the field is left unset, so a
        // filler finds the column and reads null from it.
        if (!it.value().isNull())
            dataset->FieldByName(it.key())->SetValue(it.value());
    }
    dataset->Post();
    return dataset;
}

} // namespace

TEST(Statistischetelling, FillersTakeEveryFieldInLineOrder)
{
    // One row holding the fields of all four fillers; each count its own value.
    QMap<QString, QVariant> rij{
        {QStringLiteral("SC_INSTELLINGSNUMMER"), QStringLiteral("12345")},
        {QStringLiteral("AG_Hoofdstructuur"), QStringLiteral("211")},
        {QStringLiteral("VP_CODE"), QStringLiteral("12")},
        {QStringLiteral("BST_VESTIGINGSPLAATS"), QStringLiteral("3")},
        {QStringLiteral("BST_TAALSTELSEL"), QStringLiteral("1")},
    };
    const char* basis[] = {"BST_AANTALKLEUTERS", "BST_AANTALEERSTEJAAR", "BST_AANTALTWEEDEJAAR",
                           "BST_AANTALDERDEJAAR", "BST_AANTALVIERDEJAAR", "BST_AANTALVIJFDEJAAR",
                           "BST_AANTALZESDEJAAR"};
    // Gives 100 to 106 in line order. The last one does not survive: QMap::insert replaces the
    // value of an existing key, so the null inserted next takes the place of 106.
    for (int i = 0; i < 7; ++i)
        rij.insert(QString::fromLatin1(basis[i]), QString::number(100 + i));
    // A null count is written 000.
    rij.insert(QStringLiteral("BST_AANTALZESDEJAAR"), QVariant());
    // Kindergarten types start at 2, so their values run from 202 to 207; the basis types below
    // run from 211 to 218.
    for (int t = 2; t <= 7; ++t)
        rij.insert(QStringLiteral("BST_AANTALKLEUTERTYPE%1").arg(t), QString::number(200 + t));
    for (int t = 1; t <= 8; ++t)
        rij.insert(QStringLiteral("BST_AANTALBASISTYPE%1").arg(t), QString::number(210 + t));
    // The order of this list is the order of the counts in the line, not that of the columns.
    // Entry i gets 300 + i and is later expected back from Aantal(i), so a name moved here makes
    // the test fail.
    const QStringList secundair{
        "AnderstaligeNieuwKomers", "LJ1A", "LJ2G1", "LJ1B", "BV", "ASOLJ1G2", "ASOLJ2G2", "ASOLJ1G3",
        "ASOLJ2G3", "ASOLJ3G3", "TSOLJ1G2", "TSOLJ2G2", "TSOLJ1G3", "TSOLJ2G3", "TSOLJ3G3", "BSOLJ1G2",
        "BSOLJ2G2", "BSOLJ3G2", "BSOLJ1G3", "BSOLJ2G3", "BSOLJ3G3", "BSOLJ1G4", "BSOLJ2G4", "BSOLJ3G4",
        "BSOModulair", "KSOLJ1G2", "KSOLJ2G2", "KSOLJ1G3", "KSOLJ2G3", "KSOLJ3G3"};
    for (int i = 0; i < secundair.size(); ++i)
        rij.insert(QStringLiteral("BST_AANTAL") + secundair.at(i), QString::number(300 + i));
    for (int t = 1; t <= 7; ++t)
        rij.insert(QStringLiteral("BST_AANTALType%1").arg(t), QString::number(400 + t));
    for (int v = 1; v <= 4; ++v)
        rij.insert(QStringLiteral("BST_AANTALOL%1").arg(v), QString::number(410 + v));
    auto dataset = BSTRij(rij);
    // The source gets a plain pointer while the unique_ptr keeps ownership. Declared after the
    // dataset, the source is destroyed before it.
    TDataSource bron(dataset.get());
    TBSTOpbouw opbouw;

    TRecord170Vuller v170;
    v170.SetDataSource1(&bron);
    auto* l170 = TZendingLijn::Create<TBSTBasisOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    v170.VulLijn(*l170);
    EXPECT_EQ(l170->InstellingsNummer(), 12345);
    EXPECT_EQ(l170->HoofdStructuur(), hs211);
    // Reads as 012, 1, 100 to 105 and 000. The establishment comes from VP_CODE, which holds 12,
    // and not from BST_VESTIGINGSPLAATS, which holds 3 and is the column the next filler uses.
    EXPECT_EQ(l170->GetLine().mid(21, 25), QStringLiteral("0121100101102103104105000"));

    TRecord171Vuller v171;
    v171.SetDataSource1(&bron);
    auto* l171 = TZendingLijn::Create<TBSTBuitengewoonBasisOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    v171.VulLijn(*l171);
    EXPECT_EQ(l171->VestigingsPlaats(), 3);
    EXPECT_EQ(l171->Taalstelsel(), 1);
    // Aantal numbers the counts of a line from zero across both groups: 0 to 5 are kindergarten
    // types 2 to 7, and 6 to 13 are basis types 1 to 8.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l171->Aantal(i), 202 + i);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(l171->Aantal(6 + i), 211 + i);

    TRecord172Vuller v172;
    v172.SetDataSource1(&bron);
    auto* l172 = TZendingLijn::Create<TBSTSecundairOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    v172.VulLijn(*l172);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(l172->Aantal(i), 300 + i) << i;

    TRecord173Vuller v173;
    v173.SetDataSource1(&bron);
    auto* l173 = TZendingLijn::Create<TBSTBuitengewoonSecundairOnderwijs>(&opbouw.Zending, opbouw.Bericht);
    v173.VulLijn(*l173);
    // Eleven counts from position 21: types 1 to 7 as 401 to 407, then the four BST_AANTALOL
    // columns as 411 to 414.
    EXPECT_EQ(l173->GetLine().mid(21, 33), QStringLiteral("401402403404405406407411412413414"));

    // A filler given a line of another kind refuses it.
    EXPECT_THROW(v173.VulLijn(*l170), ELineVuller);
    // Detaches the fillers from the source while it still exists. The element type is spelled out
    // because the four addresses have different types, from which no common list type can be
    // deduced.
    for (TLijnVuller* v : std::initializer_list<TLijnVuller*>{&v170, &v171, &v172, &v173})
        v->SetDataSource1(nullptr);
}
