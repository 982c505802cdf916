/*
 * Gives names to the column ranges of a bank statement line, so that a reader fetches a field by
 * member instead of counting positions. Nothing is parsed or converted here: the caller fills 130
 * bytes, looks at the leading characters and then reads the same bytes through the matching member
 * of the union. No field has room for a terminating zero, so each must be read with its own sizeof
 * as the length; a C string function would run on into the next field. The checks cost nothing at
 * run time, as a wrong layout stops the compilation of every unit that includes the header.
 */
#pragma once
// Record layouts of the CODA bank statement file: 128 characters and CR LF
// per line. A line is copied byte for byte into the record of its kind (or
// into TCoda and read through the kind its first two characters select), so
// every record is an exact, unpadded run of 8-bit character fields; numbers
// stay digits. The offsets are checked below because a shifted field would
// book a payment on the wrong amount or account.

#include <cstddef>

namespace Codadescription {

// Offsets count from 0, so a position in the CODA layout is the offset plus one: DatumAanmaak at
// offset 5 with 6 characters covers positions 6 to 11.
struct TBeginopname
{
    char Identificatie[1];
    char Nullen[4];
    char DatumAanmaak[6];
    char Protocol[3];
    char Toepassingscode[2];
    char Duplicaat[1];
    char Blank[7];
    char Inschrijvingsnummer[10];
    char NaamGeadresseerde[26];
    char IdenGeadresseerde[11];
    char IdenRekeninghouder[11];
    char Blank2[1];
    char AfzonderlijkeToepassing[5];
    char BlankTransaction[16];
    char BlankRelated[23];
    char Versiecode[1];
    // The line ending belongs to the record, so a copy of 130 bytes takes it along. Where every
    // line ends in CR LF, record n (from 0) starts at byte n * 130, the third one at 260.
    char EOLN[2];
};
// The size alone does not prove the layout. With Nullen cut to 3 and Blank widened to 8 the total
// would still be 130, while DatumAanmaak would move to offset 4; only the offset checks catch
// that. Both kinds of check must be adapted together when a field changes.
static_assert(sizeof(TBeginopname) == 130);
static_assert(offsetof(TBeginopname, Identificatie) == 0);
static_assert(offsetof(TBeginopname, Nullen) == 1);
static_assert(offsetof(TBeginopname, DatumAanmaak) == 5);
static_assert(offsetof(TBeginopname, Protocol) == 11);
static_assert(offsetof(TBeginopname, Toepassingscode) == 14);
static_assert(offsetof(TBeginopname, Duplicaat) == 16);
static_assert(offsetof(TBeginopname, Blank) == 17);
static_assert(offsetof(TBeginopname, Inschrijvingsnummer) == 24);
static_assert(offsetof(TBeginopname, NaamGeadresseerde) == 34);
static_assert(offsetof(TBeginopname, IdenGeadresseerde) == 60);
static_assert(offsetof(TBeginopname, IdenRekeninghouder) == 71);
static_assert(offsetof(TBeginopname, Blank2) == 82);
static_assert(offsetof(TBeginopname, AfzonderlijkeToepassing) == 83);
static_assert(offsetof(TBeginopname, BlankTransaction) == 88);
static_assert(offsetof(TBeginopname, BlankRelated) == 104);
static_assert(offsetof(TBeginopname, Versiecode) == 127);
static_assert(offsetof(TBeginopname, EOLN) == 128);

struct TOudSaldo
{
    char Identificatie[1];
    // Tells how the 37 characters of Rekeningnummer are divided, so it has to be read before the
    // account is taken apart. TNieuwSaldo has no such field; a reader must keep this value until
    // then.
    char StructuurRekening[1];
    char PapierenAfschrift[3];
    char Rekeningnummer[37];
    // The balance digits carry no sign of their own. Without this character a debit balance would
    // read as a credit of the same size.
    char Teken[1];
    // Fifteen digits, the last three of them decimals: 000000001234500 is 1234.50. The largest
    // value, 999999999999999, does not fit in 32 bits, so a conversion needs a 64-bit integer.
    char Saldo[15];
    char Datum[6];
    char Rekeninghouder[26];
    char Omschrijving[35];
    char GecodeerdAfschrift[3];
    char EOLN[2];
};
static_assert(sizeof(TOudSaldo) == 130);
static_assert(offsetof(TOudSaldo, Identificatie) == 0);
static_assert(offsetof(TOudSaldo, StructuurRekening) == 1);
static_assert(offsetof(TOudSaldo, PapierenAfschrift) == 2);
static_assert(offsetof(TOudSaldo, Rekeningnummer) == 5);
static_assert(offsetof(TOudSaldo, Teken) == 42);
static_assert(offsetof(TOudSaldo, Saldo) == 43);
static_assert(offsetof(TOudSaldo, Datum) == 58);
static_assert(offsetof(TOudSaldo, Rekeninghouder) == 64);
static_assert(offsetof(TOudSaldo, Omschrijving) == 90);
static_assert(offsetof(TOudSaldo, GecodeerdAfschrift) == 125);
static_assert(offsetof(TOudSaldo, EOLN) == 128);

// First part of a movement. Volgnummer and Detailnummer stand at offsets 2 and 6 in all movement
// and information records and in TVrijBericht, so they can be read before the part is known, and
// they tie the parts of one movement together.
struct TBeweging1
{
    char Identificatie[1];
    char Artikel[1];
    char Volgnummer[4];
    char Detailnummer[4];
    char ReferteInstelling[21];
    char Teken[1];
    char Bedrag[15];
    // Day, month and two-digit year, as in the other dates of the file. Comparing the text does
    // not give date order: 010224 sorts before 310124 although it is the later day.
    char ValutaDatum[6];
    char Verrichtingscode[8];
    char SoortMededeling[1];
    char Mededeling[53];
    char Boekingsdatum[6];
    char PapierenAfschrift[3];
    char Globalisatie[1];
    // Shows whether a further part of this movement follows, so parts 2 and 3 may not be assumed
    // present.
    char Vervolg[1];
    char Blanco[1];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TBeweging1) == 130);
static_assert(offsetof(TBeweging1, Identificatie) == 0);
static_assert(offsetof(TBeweging1, Artikel) == 1);
static_assert(offsetof(TBeweging1, Volgnummer) == 2);
static_assert(offsetof(TBeweging1, Detailnummer) == 6);
static_assert(offsetof(TBeweging1, ReferteInstelling) == 10);
static_assert(offsetof(TBeweging1, Teken) == 31);
static_assert(offsetof(TBeweging1, Bedrag) == 32);
static_assert(offsetof(TBeweging1, ValutaDatum) == 47);
static_assert(offsetof(TBeweging1, Verrichtingscode) == 53);
static_assert(offsetof(TBeweging1, SoortMededeling) == 61);
static_assert(offsetof(TBeweging1, Mededeling) == 62);
static_assert(offsetof(TBeweging1, Boekingsdatum) == 115);
static_assert(offsetof(TBeweging1, PapierenAfschrift) == 121);
static_assert(offsetof(TBeweging1, Globalisatie) == 124);
static_assert(offsetof(TBeweging1, Vervolg) == 125);
static_assert(offsetof(TBeweging1, Blanco) == 126);
static_assert(offsetof(TBeweging1, Binding) == 127);
static_assert(offsetof(TBeweging1, EOLN) == 128);

struct TBeweging2
{
    char Identificatie[1];
    char Artikel[1];
    char Volgnummer[4];
    char Detailnummer[4];
    // Continues the 53 characters of TBeweging1::Mededeling, giving 106 together. Trim after
    // joining, not before: a blank that falls on the cut would otherwise be lost and two words
    // would run together.
    char MededelingVervolg[53];
    char ReferteClient[35];
    char Bic[11];
    char Blank[16];
    char Vervolg[1];
    char Nullen[1];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TBeweging2) == 130);
static_assert(offsetof(TBeweging2, Identificatie) == 0);
static_assert(offsetof(TBeweging2, Artikel) == 1);
static_assert(offsetof(TBeweging2, Volgnummer) == 2);
static_assert(offsetof(TBeweging2, Detailnummer) == 6);
static_assert(offsetof(TBeweging2, MededelingVervolg) == 10);
static_assert(offsetof(TBeweging2, ReferteClient) == 63);
static_assert(offsetof(TBeweging2, Bic) == 98);
static_assert(offsetof(TBeweging2, Blank) == 109);
static_assert(offsetof(TBeweging2, Vervolg) == 125);
static_assert(offsetof(TBeweging2, Nullen) == 126);
static_assert(offsetof(TBeweging2, Binding) == 127);
static_assert(offsetof(TBeweging2, EOLN) == 128);

struct TBeweging3
{
    char Identificatie[1];
    char Artikel[1];
    char Volgnummer[4];
    char Detailnummer[4];
    char RekeningTegenpartij[37];
    // One run of 78 characters, offsets 47 to 124, without a division into smaller fields; code
    // that wants a part of it must cut it out itself.
    char AdresTegenpartij[78];
    // Takes offset 125, which is Vervolg in parts 1 and 2, because no fourth part exists.
    char Nullen[1];
    char Nullen2[1];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TBeweging3) == 130);
static_assert(offsetof(TBeweging3, Identificatie) == 0);
static_assert(offsetof(TBeweging3, Artikel) == 1);
static_assert(offsetof(TBeweging3, Volgnummer) == 2);
static_assert(offsetof(TBeweging3, Detailnummer) == 6);
static_assert(offsetof(TBeweging3, RekeningTegenpartij) == 10);
static_assert(offsetof(TBeweging3, AdresTegenpartij) == 47);
static_assert(offsetof(TBeweging3, Nullen) == 125);
static_assert(offsetof(TBeweging3, Nullen2) == 126);
static_assert(offsetof(TBeweging3, Binding) == 127);
static_assert(offsetof(TBeweging3, EOLN) == 128);

struct TInformatie1
{
    char Identificatie[1];
    char Artikel[1];
    char Volgnummer[4];
    char Detailnummer[4];
    char ReferteInstelling[21];
    char Verrichtingscode[8];
    char SoortMededeling[1];
    // Wider than in a movement, as an information record has no amount or dates. The three parts
    // hold 73, 105 and 90 characters, 268 in all, so lengths taken from the movement records do
    // not apply here.
    char Mededeling[73];
    char Blank[12];
    char Vervolg[1];
    char Blank2[1];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TInformatie1) == 130);
static_assert(offsetof(TInformatie1, Identificatie) == 0);
static_assert(offsetof(TInformatie1, Artikel) == 1);
static_assert(offsetof(TInformatie1, Volgnummer) == 2);
static_assert(offsetof(TInformatie1, Detailnummer) == 6);
static_assert(offsetof(TInformatie1, ReferteInstelling) == 10);
static_assert(offsetof(TInformatie1, Verrichtingscode) == 31);
static_assert(offsetof(TInformatie1, SoortMededeling) == 39);
static_assert(offsetof(TInformatie1, Mededeling) == 40);
static_assert(offsetof(TInformatie1, Blank) == 113);
static_assert(offsetof(TInformatie1, Vervolg) == 125);
static_assert(offsetof(TInformatie1, Blank2) == 126);
static_assert(offsetof(TInformatie1, Binding) == 127);
static_assert(offsetof(TInformatie1, EOLN) == 128);

struct TInformatie2
{
    char Identificatie[1];
    char Artikel[1];
    char Volgnummer[4];
    char Detailnummer[4];
    char MededelingVervolg[105];
    char Blank[10];
    char Vervolg[1];
    char Blank2[1];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TInformatie2) == 130);
static_assert(offsetof(TInformatie2, Identificatie) == 0);
static_assert(offsetof(TInformatie2, Artikel) == 1);
static_assert(offsetof(TInformatie2, Volgnummer) == 2);
static_assert(offsetof(TInformatie2, Detailnummer) == 6);
static_assert(offsetof(TInformatie2, MededelingVervolg) == 10);
static_assert(offsetof(TInformatie2, Blank) == 115);
static_assert(offsetof(TInformatie2, Vervolg) == 125);
static_assert(offsetof(TInformatie2, Blank2) == 126);
static_assert(offsetof(TInformatie2, Binding) == 127);
static_assert(offsetof(TInformatie2, EOLN) == 128);

struct TInformatie3
{
    char Identificatie[1];
    char Artikel[1];
    char Volgnummer[4];
    char Detailnummer[4];
    char MededelingVervolg[90];
    char Blank[25];
    char Nullen[1];
    char Blank2[1];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TInformatie3) == 130);
static_assert(offsetof(TInformatie3, Identificatie) == 0);
static_assert(offsetof(TInformatie3, Artikel) == 1);
static_assert(offsetof(TInformatie3, Volgnummer) == 2);
static_assert(offsetof(TInformatie3, Detailnummer) == 6);
static_assert(offsetof(TInformatie3, MededelingVervolg) == 10);
static_assert(offsetof(TInformatie3, Blank) == 100);
static_assert(offsetof(TInformatie3, Nullen) == 125);
static_assert(offsetof(TInformatie3, Blank2) == 126);
static_assert(offsetof(TInformatie3, Binding) == 127);
static_assert(offsetof(TInformatie3, EOLN) == 128);

// Without StructuurRekening every field from the statement number to the date lies one position
// earlier than in TOudSaldo: Saldo is at 42, not 43. Reading one balance through the other's
// struct would take the sign for the first digit or the reverse. The second character is already
// part of PapierenAfschrift, so only the first can select this kind.
struct TNieuwSaldo
{
    char Identificatie[1];
    char PapierenAfschrift[3];
    char Rekeningnummer[37];
    char Teken[1];
    char Saldo[15];
    char Datum[6];
    char Blank[64];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TNieuwSaldo) == 130);
static_assert(offsetof(TNieuwSaldo, Identificatie) == 0);
static_assert(offsetof(TNieuwSaldo, PapierenAfschrift) == 1);
static_assert(offsetof(TNieuwSaldo, Rekeningnummer) == 4);
static_assert(offsetof(TNieuwSaldo, Teken) == 41);
static_assert(offsetof(TNieuwSaldo, Saldo) == 42);
static_assert(offsetof(TNieuwSaldo, Datum) == 57);
static_assert(offsetof(TNieuwSaldo, Blank) == 63);
static_assert(offsetof(TNieuwSaldo, Binding) == 127);
static_assert(offsetof(TNieuwSaldo, EOLN) == 128);

struct TVrijBericht
{
    char Identificatie[1];
    char Blank[1];
    char Volgnummer[4];
    char Detailnummer[4];
    char Blank3[22];
    // The text starts at offset 32, after 22 blanks, and not at 10 as the continued messages do.
    char Tekst[80];
    char Blank4[15];
    char Binding[1];
    char EOLN[2];
};
static_assert(sizeof(TVrijBericht) == 130);
static_assert(offsetof(TVrijBericht, Identificatie) == 0);
static_assert(offsetof(TVrijBericht, Blank) == 1);
static_assert(offsetof(TVrijBericht, Volgnummer) == 2);
static_assert(offsetof(TVrijBericht, Detailnummer) == 6);
static_assert(offsetof(TVrijBericht, Blank3) == 10);
static_assert(offsetof(TVrijBericht, Tekst) == 32);
static_assert(offsetof(TVrijBericht, Blank4) == 112);
static_assert(offsetof(TVrijBericht, Binding) == 127);
static_assert(offsetof(TVrijBericht, EOLN) == 128);

struct TEindopname
{
    char Identificatie[1];
    char Blank[15];
    char AantalArtikels[6];
    // Debit and credit totals are separate fields without a Teken, so the movements must be summed
    // per sign before they can be compared with these two.
    char Debet[15];
    char Credit[15];
    char Blank2[75];
    // The last character differs in meaning per kind: Versiecode in the begin record, Bestand
    // here, the last digit of GecodeerdAfschrift in TOudSaldo and Binding in the others. It can
    // only be interpreted once the kind is known.
    char Bestand[1];
    char EOLN[2];
};
static_assert(sizeof(TEindopname) == 130);
static_assert(offsetof(TEindopname, Identificatie) == 0);
static_assert(offsetof(TEindopname, Blank) == 1);
static_assert(offsetof(TEindopname, AantalArtikels) == 16);
static_assert(offsetof(TEindopname, Debet) == 22);
static_assert(offsetof(TEindopname, Credit) == 37);
static_assert(offsetof(TEindopname, Blank2) == 52);
static_assert(offsetof(TEindopname, Bestand) == 127);
static_assert(offsetof(TEindopname, EOLN) == 128);

// View of a line whose kind is still open: Volledig[0] and Volledig[1] are the two characters that
// select it.
struct TAlgemeen
{
    char Volledig[128];
    char EOLN[2];
};
static_assert(sizeof(TAlgemeen) == 130);
static_assert(offsetof(TAlgemeen, Volledig) == 0);
static_assert(offsetof(TAlgemeen, EOLN) == 128);

// One line of any kind: the kind is chosen by the reader after the line is
// in (position 1 the record type, position 2 the part number).
union TCoda
{
    // As the first member it is the one that TCoda{} initialises, and since it spans the full 130
    // bytes the whole union becomes zero bytes, which are not the blanks of an empty field.
    TBeginopname Beginopname;
    TOudSaldo OudSaldo;
    TBeweging1 Beweging1;
    TBeweging2 Beweging2;
    TBeweging3 Beweging3;
    TInformatie1 Informatie1;
    TInformatie2 Informatie2;
    TInformatie3 Informatie3;
    TVrijBericht VrijBericht;
    TNieuwSaldo NieuwSaldo;
    TEindopname Eindopname;
    TAlgemeen Algemeen;
};
// Guards the size of the copy: a kind longer than one line would enlarge the union, and reading
// sizeof(TCoda) bytes would then take in the start of the next line.
static_assert(sizeof(TCoda) == 130);

} // namespace Codadescription
