/*
 * Pins the byte layout of three record kinds at compile time. Each struct holds nothing but char
 * arrays, and the static_asserts behind it stop the build when a width, the order or the total
 * changes. The fields leave no room for a terminating zero, so text has to be copied in and out by
 * field width and not as a C string.
 */
#pragma once
// Record layouts of the 128-character direct-debit file (one begin record,
// one data record per collection, one end record; CR LF after each). The
// records are exact, unpadded runs of 8-bit character fields written and
// read as they stand; the record names repeat those of the bank statement
// layouts, the namespace keeps them apart.

#include <cstddef>

namespace Domdescription {

struct TBeginopname
{
    char Identificatie[1];
    char Nul[4];
    char DatumOpmaak[6];
    char Codenummer[3];
    char Toepassingscode[2];
    char Inschrijvingsnummer[10];
    char IdentificatieAfgever[11];
    char IdentificatieSchuldeiser[11];
    char Rekeningnummer[12];
    char Versiecode[1];
    char Duplicaat[1];
    char Spildatum[6];
    char Blanco[60];
    char Crlf[2];
};
// 128 characters plus CR LF. Blanco takes up the remainder: it starts at 68 and is 60 wide, which
// puts Crlf at 128. A field that grows must take its width from Blanco.
static_assert(sizeof(TBeginopname) == 130);
// The size alone would not notice two fields changing places: with Versiecode and Duplicaat
// swapped it stays 130, but their offsets 60 and 61 no longer match.
static_assert(offsetof(TBeginopname, Identificatie) == 0);
static_assert(offsetof(TBeginopname, Nul) == 1);
static_assert(offsetof(TBeginopname, DatumOpmaak) == 5);
static_assert(offsetof(TBeginopname, Codenummer) == 11);
static_assert(offsetof(TBeginopname, Toepassingscode) == 14);
static_assert(offsetof(TBeginopname, Inschrijvingsnummer) == 16);
static_assert(offsetof(TBeginopname, IdentificatieAfgever) == 26);
static_assert(offsetof(TBeginopname, IdentificatieSchuldeiser) == 37);
static_assert(offsetof(TBeginopname, Rekeningnummer) == 48);
static_assert(offsetof(TBeginopname, Versiecode) == 60);
static_assert(offsetof(TBeginopname, Duplicaat) == 61);
static_assert(offsetof(TBeginopname, Spildatum) == 62);
static_assert(offsetof(TBeginopname, Blanco) == 68);
static_assert(offsetof(TBeginopname, Crlf) == 128);

struct TGegevensopname
{
    char Identificatie[1];
    // Four characters, so a decimal number here ends at 9999.
    char Volgnummer[4];
    char DomicilNummer[12];
    char Aardcode[1];
    char Bedrag[12];
    char Schuldeiser[26];
    // The two message fields adjoin, 56 to 70 and 71 to 85, with no separator between them.
    char Mededeling1[15];
    char Mededeling2[15];
    char RefSchuldeiser[12];
    char Blanco[30];
    char Crlf[2];
};
static_assert(sizeof(TGegevensopname) == 130);
static_assert(offsetof(TGegevensopname, Identificatie) == 0);
static_assert(offsetof(TGegevensopname, Volgnummer) == 1);
static_assert(offsetof(TGegevensopname, DomicilNummer) == 5);
static_assert(offsetof(TGegevensopname, Aardcode) == 17);
static_assert(offsetof(TGegevensopname, Bedrag) == 18);
static_assert(offsetof(TGegevensopname, Schuldeiser) == 30);
static_assert(offsetof(TGegevensopname, Mededeling1) == 56);
static_assert(offsetof(TGegevensopname, Mededeling2) == 71);
static_assert(offsetof(TGegevensopname, RefSchuldeiser) == 86);
static_assert(offsetof(TGegevensopname, Blanco) == 98);
static_assert(offsetof(TGegevensopname, Crlf) == 128);

struct TEindopname
{
    char Identificatie[1];
    // Two groups of equal shape follow, 4 + 12 + 15 = 31 characters each: the first fills 1 to 31,
    // the second 32 to 62.
    char Invorderingen[4];
    char BedragInvorderingen[12];
    char NrDomicilInvorderingen[15];
    char Terugbetalingen[4];
    char BedragTerugbetalingen[12];
    char NrDomicilTerugbetalingen[15];
    char Blanco[65];
    char Crlf[2];
};
static_assert(sizeof(TEindopname) == 130);
static_assert(offsetof(TEindopname, Identificatie) == 0);
static_assert(offsetof(TEindopname, Invorderingen) == 1);
static_assert(offsetof(TEindopname, BedragInvorderingen) == 5);
static_assert(offsetof(TEindopname, NrDomicilInvorderingen) == 17);
static_assert(offsetof(TEindopname, Terugbetalingen) == 32);
static_assert(offsetof(TEindopname, BedragTerugbetalingen) == 36);
static_assert(offsetof(TEindopname, NrDomicilTerugbetalingen) == 48);
static_assert(offsetof(TEindopname, Blanco) == 63);
static_assert(offsetof(TEindopname, Crlf) == 128);

} // namespace Domdescription
