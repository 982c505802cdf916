// Lines of the bank statement and direct-debit files read into their record
// layouts as the payment screens do: copied byte for byte, then read field
// by field. (Sizes and offsets are checked when the headers compile.)

#include "formats/Codadescription.h"
#include "formats/Datadescription.h"
#include "formats/Domdescription.h"

#include <QByteArray>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Takes the array by reference so that its size N is known. The record fields have no closing
// zero, and reading one as a C string would run on into the next field.
template <std::size_t N>
QByteArray F(const char (&field)[N])
{
    return QByteArray(field, int(N));
}

// A 128-character line from its fields at their 1-based positions, blanks
// between, followed by CR LF.
QByteArray Line(std::initializer_list<std::pair<int, const char*>> fields)
{
    // Positions count from 1, so a field at 61 starts at index 60. Each text overwrites as many
    // bytes as it has, which keeps the later positions in place. A text running past 128 would
    // lengthen the line, hence the truncate. With CR LF the result is 130 bytes.
    QByteArray line(128, ' ');
    for (const auto& [pos, text] : fields)
        line.replace(pos - 1, int(std::strlen(text)), text);
    line.truncate(128);
    return line + "\r\n";
}

// Copying the bytes avoids the alignment and aliasing trouble of casting the pointer, and needs a
// T that may be copied that way. The size check ties the line's 130 bytes to the record; it is an
// EXPECT because ASSERT can't be used in a function that returns a value.
template <class T>
T Read(const QByteArray& line)
{
    EXPECT_EQ(line.size(), int(sizeof(T)));
    T record;
    std::memcpy(&record, line.constData(), sizeof(T));
    return record;
}

} // namespace

TEST(Codadescription, EachKindPicksItsFields)
{
    using namespace Codadescription;
    // Each line fills just the fields the test looks at, plus some neighbours. Neighbours show a
    // shifted field: the name at 35 is 26 wide and must stop right before the BIC at 61.
    const QByteArray begin = Line({{1, "0"}, {2, "0000"}, {6, "140325"}, {12, "734"}, {15, "05"}, {17, "D"},
                                   {35, "ACADEMIE BEELDENDE KUNST"}, {61, "KREDBEBB"}, {72, "00412345678"},
                                   {128, "2"}});
    const QByteArray oud = Line({{1, "1"}, {2, "2"}, {3, "031"}, {6, "BE68539007547034"}, {43, "0"},
                                 {44, "000000012345670"}, {59, "130325"}, {65, "ACADEMIE"}, {126, "031"}});
    const QByteArray beweging1 = Line({{1, "2"}, {2, "1"}, {3, "0001"}, {7, "0000"}, {11, "REF123"}, {32, "0"},
                                       {33, "000000000250000"}, {48, "140325"}, {54, "00150000"}, {62, "1"},
                                       {63, "101000012345678"}, {116, "140325"}, {122, "031"}, {125, "0"},
                                       {126, "1"}, {128, "0"}});
    const QByteArray beweging2 = Line({{1, "2"}, {2, "2"}, {3, "0001"}, {7, "0000"}, {11, "vervolg mededeling"},
                                       {64, "KLANTREF"}, {99, "GEBABEBB"}, {126, "1"}, {127, "0"}, {128, "0"}});
    const QByteArray beweging3 = Line({{1, "2"}, {2, "3"}, {3, "0001"}, {7, "0000"}, {11, "BE12001234567890"},
                                       {48, "JAN PEETERS"}, {126, "0"}, {127, "0"}, {128, "0"}});
    const QByteArray informatie1 = Line({{1, "3"}, {2, "1"}, {3, "0001"}, {7, "0001"}, {11, "INFOREF"},
                                         {32, "00150000"}, {40, "0"}, {41, "extra informatie"}, {126, "1"}});
    const QByteArray informatie2 = Line({{1, "3"}, {2, "2"}, {11, "tweede deel"}, {126, "1"}});
    const QByteArray informatie3 = Line({{1, "3"}, {2, "3"}, {11, "derde deel"}, {126, "0"}});
    const QByteArray vrij = Line({{1, "4"}, {3, "0001"}, {7, "0000"}, {33, "Vrije tekst van de bank"}, {128, "0"}});
    // The amounts fit together as in a real statement: the old balance 12345670 plus the movement
    // 250000 makes 12595670, and the closing line carries the same 250000 as its credit total.
    const QByteArray nieuw = Line({{1, "8"}, {2, "031"}, {5, "BE68539007547034"}, {42, "0"},
                                   {43, "000000012595670"}, {58, "140325"}, {128, "0"}});
    const QByteArray eind = Line({{1, "9"}, {17, "000007"}, {23, "000000000000000"}, {38, "000000000250000"},
                                  {128, "2"}});

    // TCoda lays the different record kinds over the same bytes, so the line can be read as
    // Beginopname and as Algemeen from one copy. The first character of the line tells which view
    // applies.
    const TCoda b = Read<TCoda>(begin);
    EXPECT_EQ(F(b.Beginopname.DatumAanmaak), "140325");
    EXPECT_EQ(F(b.Beginopname.Protocol), "734");
    EXPECT_EQ(F(b.Beginopname.Duplicaat), "D");
    // Compared with its two closing blanks, to check the full width of 26. Where a test uses
    // trimmed(), the start and the text are checked but not the width.
    EXPECT_EQ(F(b.Beginopname.NaamGeadresseerde), "ACADEMIE BEELDENDE KUNST  ");
    EXPECT_EQ(F(b.Beginopname.IdenRekeninghouder), "00412345678");
    EXPECT_EQ(F(b.Beginopname.Versiecode), "2");
    EXPECT_EQ(F(b.Beginopname.EOLN), "\r\n");
    // Volledig is the whole line without its CR LF, hence the first 128 bytes.
    EXPECT_EQ(F(b.Algemeen.Volledig), begin.left(128));

    // The single record types can be read directly too, without going through TCoda; they have the
    // same size.
    const TOudSaldo o = Read<TOudSaldo>(oud);
    EXPECT_EQ(F(o.Rekeningnummer).trimmed(), "BE68539007547034");
    EXPECT_EQ(F(o.Saldo), "000000012345670");
    EXPECT_EQ(F(o.Datum), "130325");
    EXPECT_EQ(F(o.GecodeerdAfschrift), "031");

    const TCoda m1 = Read<TCoda>(beweging1);
    EXPECT_EQ(F(m1.Beweging1.Artikel), "1");
    EXPECT_EQ(F(m1.Beweging1.Volgnummer), "0001");
    EXPECT_EQ(F(m1.Beweging1.Teken), "0");
    // Amounts stay text with leading zeros, and the sign stands apart in Teken; nothing is
    // converted at this level.
    EXPECT_EQ(F(m1.Beweging1.Bedrag), "000000000250000");
    EXPECT_EQ(F(m1.Beweging1.Verrichtingscode), "00150000");
    EXPECT_EQ(F(m1.Beweging1.SoortMededeling), "1");
    EXPECT_EQ(F(m1.Beweging1.Mededeling).trimmed(), "101000012345678");
    EXPECT_EQ(F(m1.Beweging1.Boekingsdatum), "140325");
    EXPECT_EQ(F(m1.Beweging1.Vervolg), "1");
    EXPECT_EQ(F(m1.Beweging1.EOLN), "\r\n");

    const TBeweging2 m2 = Read<TBeweging2>(beweging2);
    EXPECT_EQ(F(m2.MededelingVervolg).trimmed(), "vervolg mededeling");
    EXPECT_EQ(F(m2.ReferteClient).trimmed(), "KLANTREF");
    // The field is 11 wide, so a BIC of 8 characters is followed by three blanks that a reader has
    // to trim.
    EXPECT_EQ(F(m2.Bic), "GEBABEBB   ");
    EXPECT_EQ(F(m2.Vervolg), "1");
    const TBeweging3 m3 = Read<TBeweging3>(beweging3);
    EXPECT_EQ(F(m3.RekeningTegenpartij).trimmed(), "BE12001234567890");
    EXPECT_EQ(F(m3.AdresTegenpartij).trimmed(), "JAN PEETERS");

    const TInformatie1 i1 = Read<TInformatie1>(informatie1);
    EXPECT_EQ(F(i1.Detailnummer), "0001");
    EXPECT_EQ(F(i1.Verrichtingscode), "00150000");
    EXPECT_EQ(F(i1.Mededeling).trimmed(), "extra informatie");
    // The second and third information lines name their field just like the second movement line,
    // but each has its own layout, so each is read with its own type.
    EXPECT_EQ(F(Read<TInformatie2>(informatie2).MededelingVervolg).trimmed(), "tweede deel");
    EXPECT_EQ(F(Read<TInformatie3>(informatie3).MededelingVervolg).trimmed(), "derde deel");
    EXPECT_EQ(F(Read<TVrijBericht>(vrij).Tekst).trimmed(), "Vrije tekst van de bank");

    const TNieuwSaldo n = Read<TNieuwSaldo>(nieuw);
    EXPECT_EQ(F(n.PapierenAfschrift), "031");
    EXPECT_EQ(F(n.Saldo), "000000012595670");
    EXPECT_EQ(F(n.Datum), "140325");
    const TEindopname e = Read<TEindopname>(eind);
    EXPECT_EQ(F(e.AantalArtikels), "000007");
    EXPECT_EQ(F(e.Credit), "000000000250000");
    EXPECT_EQ(F(e.Bestand), "2");
    EXPECT_EQ(F(e.EOLN), "\r\n");
}

TEST(Domdescription, EachRecordPicksItsFields)
{
    using namespace Domdescription;
    // These lines are 128 characters plus CR LF as well, so the same helpers serve, but the record
    // types come from another namespace and their fields lie elsewhere.
    const TBeginopname b = Read<TBeginopname>(Line({{1, "0"}, {2, "0000"}, {6, "140325"}, {12, "200"},
                                                    {15, "02"}, {17, "0012345678"}, {27, "04123456789"},
                                                    {38, "04123456789"}, {49, "734012345678"}, {61, "5"},
                                                    {63, "200325"}}));
    EXPECT_EQ(F(b.DatumOpmaak), "140325");
    EXPECT_EQ(F(b.Codenummer), "200");
    EXPECT_EQ(F(b.IdentificatieSchuldeiser), "04123456789");
    EXPECT_EQ(F(b.Rekeningnummer), "734012345678");
    EXPECT_EQ(F(b.Versiecode), "5");
    EXPECT_EQ(F(b.Spildatum), "200325");
    EXPECT_EQ(F(b.Crlf), "\r\n");

    // The fields join without a gap: the amount starts at 19 and is 12 wide, so the next one
    // begins at 31.
    const TGegevensopname g = Read<TGegevensopname>(Line({{1, "1"}, {2, "0001"}, {6, "000123456789"}, {18, "0"},
                                                          {19, "000000002500"}, {31, "ACADEMIE"},
                                                          {57, "MAART 2025"}, {72, "CURSUS"}, {87, "REF-0001"}}));
    EXPECT_EQ(F(g.DomicilNummer), "000123456789");
    EXPECT_EQ(F(g.Aardcode), "0");
    EXPECT_EQ(F(g.Bedrag), "000000002500");
    EXPECT_EQ(F(g.Mededeling1).trimmed(), "MAART 2025");
    EXPECT_EQ(F(g.Mededeling2).trimmed(), "CURSUS");
    EXPECT_EQ(F(g.RefSchuldeiser).trimmed(), "REF-0001");

    // The closing record totals the single collection above: one record, amount 2500, and the sum
    // of the mandate numbers, which is the same 123456789 in a field of 15 instead of 12. The
    // refund fields are zero.
    const TEindopname e = Read<TEindopname>(Line({{1, "9"}, {2, "0001"}, {6, "000000002500"},
                                                  {18, "000000123456789"}, {33, "0000"}, {37, "000000000000"},
                                                  {49, "000000000000000"}}));
    EXPECT_EQ(F(e.Invorderingen), "0001");
    EXPECT_EQ(F(e.BedragInvorderingen), "000000002500");
    EXPECT_EQ(F(e.NrDomicilInvorderingen), "000000123456789");
    EXPECT_EQ(F(e.NrDomicilTerugbetalingen), "000000000000000");
    EXPECT_EQ(F(e.Crlf), "\r\n");
}

TEST(Datadescription, DocumentLineWrittenFieldByField)
{
    using namespace Datadescription;
    TDocEntry16 entry;
    // Filling with blanks first means that a field nobody sets goes out as blanks and not as stray
    // bytes. It has to come before the copies, or it would wipe them.
    std::memset(&entry, ' ', sizeof entry);
    // memcpy with the exact length, because the fields have no room for the closing zero that
    // strcpy would add; it would land in the next field.
    std::memcpy(entry.Journal, "VKP01", 5);
    std::memcpy(entry.Amount, "000000000000012.50", 18);
    std::memcpy(entry.EOLN, "\r\n", 2);
    const QByteArray bytes(reinterpret_cast<const char*>(&entry), int(sizeof entry));
    // The line end is part of the record, so 256 includes CR LF.
    EXPECT_EQ(bytes.size(), 256);
    EXPECT_EQ(bytes.left(5), "VKP01");
    // Offsets count from 0 here: the amount takes bytes 59 to 76.
    EXPECT_EQ(bytes.mid(59, 18), "000000000000012.50");
    EXPECT_EQ(bytes.right(2), "\r\n");
}
