// The sentences of standard clauses and specifications as certificates
// print them: every case is checked for the exact text, the flag bits and
// the caption above the text.

#include "Clausuleringtekst.h"

#include <gtest/gtest.h>

using namespace Clausuleringtekst;

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

TOnderwijsvorm Vorm(qint64 id, const char* code, const char* omschrijving)
{
    return {id, S(code), S(omschrijving)};
}

TGroep Groep(qint64 vorm, const char* richting, const char* vormCode)
{
    return {vorm, S(richting), S(vormCode)};
}

struct TCase
{
    const char* Name;
    TClausuleringDetails Details;
    int FlagsBefore;
    const char* Tekst;
    int Flags;
    const char* Caption;
};

} // namespace

TEST(Clausuleringtekst, SentencesFlagsAndCaptions)
{
    const TOnderwijsvorm aso = Vorm(1, "ASO", "ASO");
    const TOnderwijsvorm tso = Vorm(2, "TSO", "TSO");
    const TOnderwijsvorm bso = Vorm(3, "BSO", "BSO");
    const TCase cases[] = {
        {"finality mode: a form with a finality", {true, {bso}, {}, {}, {S("Arbeidsmarkt")}}, 0,
         "de structuuronderdelen: alle structuuronderdelen van de arbeidsmarkt en alle structuuronderdelen BSO", 2,
         "de hiernavermelde studierichting(en)"},
        {"subdivision mode: two forms", {false, {aso, tso}, {}, {}, {}}, 0, "aso en tso", 1,
         "de hiernavermelde onderwijsvorm(en)"},
        {"subdivision mode: three forms", {false, {aso, tso, bso}, {}, {}, {}}, 0, "aso, tso en bso", 1,
         "de hiernavermelde onderwijsvorm(en)"},
        {"subdivision mode: a form and a subdivision", {false, {bso}, {}, {Groep(2, "Handel", "TSO")}, {}}, 0,
         "alle onderverdelingen BSO, Handel TSO", 2, "de hiernavermelde onderverdeling(en)"},
        {"finality mode: two finalities", {true, {}, {}, {}, {S("Doorstroom"), S("Arbeidsmarkt")}}, 0,
         "de finaliteiten:  doorstroom en arbeidsmarkt", 4, "de hiernavermelde finaliteit(en)"},
        {"finality mode: one finality", {true, {}, {}, {}, {S("Doorstroom")}}, 0, "de finaliteit:  doorstroom", 4,
         "de hiernavermelde finaliteit(en)"},
        {"finality mode: one subdivision alone", {true, {}, {}, {Groep(2, "Handel", "TSO")}, {}}, 0,
         "het structuuronderdeel:  Handel (TSO)", 2, "de hiernavermelde studierichting(en)"},
        {"finality mode: two subdivisions alone",
         {true, {}, {}, {Groep(2, "Handel", "TSO"), Groep(3, "Kantoor", "BSO")}, {}}, 0,
         "de structuuronderdelen: Handel (TSO) en Kantoor (BSO)", 2, "de hiernavermelde studierichting(en)"},
        {"finality mode: one form only", {true, {bso}, {}, {}, {}}, 0, "de onderwijsvorm:  bso", 1,
         "de hiernavermelde onderwijsvorm(en)"},
        {"subdivision mode: a form with exceptions",
         {false, {tso}, {Groep(2, "Handel", "TSO"), Groep(2, "Mechanica", "TSO")}, {}, {}}, 0,
         "alle onderverdelingen TSO uitgezonderd handel (TSO) en mechanica (TSO)", 2,
         "de hiernavermelde onderverdeling(en)"},
        {"finality mode: an exception and a subdivision",
         {true, {tso}, {Groep(2, "Handel", "TSO")}, {Groep(3, "Kantoor", "BSO")}, {}}, 0,
         "de structuuronderdelen: alle structuuronderdelen TSO uitgezonderd handel (TSO) en het structuuronderdeel:  "
         "Kantoor (BSO)",
         2, "de hiernavermelde studierichting(en)"},
        {"finality mode: two forms with a subdivision and a finality",
         {true, {aso, tso}, {}, {Groep(3, "Kantoor", "BSO")}, {S("Doorstroom")}}, 0,
         "de structuuronderdelen: alle structuuronderdelen van de doorstroom, alle structuuronderdelen ASO, en alle "
         "structuuronderdelen TSO en het structuuronderdeel:  Kantoor (BSO)",
         2, "de hiernavermelde studierichting(en)"},
        {"nothing chosen clears every bit", {true, {}, {}, {}, {}}, 7, "", 0, ""},
        {"subdivision mode keeps a finality bit it does not decide", {false, {aso}, {}, {}, {}}, 4, "aso", 5,
         "de hiernavermelde onderwijsvorm(en) en finaliteit(en)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TClausuleringTekst result = WriteClausuleringTekst(c.Details, c.FlagsBefore);
        EXPECT_EQ(result.Tekst, S(c.Tekst));
        EXPECT_EQ(result.Flags, c.Flags);
        EXPECT_EQ(OmschrijvingCaption(result.Flags, c.Details.FinaliteitModus), S(c.Caption));
    }
}

TEST(Clausuleringtekst, JoinerAndModes)
{
    QString text;
    for (int i = 1; i <= 3; ++i) {
        text += S(" x");
        AddKommaOfEn(text, 3, i, false);
    }
    EXPECT_EQ(text, S(" x, x en x"));
    text.clear();
    for (int i = 1; i <= 2; ++i) {
        text += S(" x");
        AddKommaOfEn(text, 2, i, true);
    }
    EXPECT_EQ(text, S(" x, en x"));
    for (const char* code : {"2", "3", "4", "5"})
        EXPECT_TRUE(ClausuleringOpFinaliteitMogelijk(S(code))) << code;
    for (const char* code : {"1", "6", "", " 2", "02"})
        EXPECT_FALSE(ClausuleringOpFinaliteitMogelijk(S(code))) << code;
}

TEST(Clausuleringtekst, SpecificationText)
{
    const TSpecificatieItem economie{S("Economie"), S("EC")};
    const TSpecificatieItem latijn{S("Latijn"), S("LA")};
    const TSpecificatieItem latijn5{S("Latijn 5u wiskunde"), S("LA")};
    struct
    {
        const char* Name;
        QList<TSpecificatieItem> Basisopties, Pakketten;
        int Before;
        const char* Tekst;
        int Flags;
    } const cases[] = {
        {"two basic options", {economie, latijn}, {}, 0, "Basisopties: Economie(EC), Latijn(LA)", 1},
        {"basic option and package", {economie}, {latijn5}, 4, "Basisopties: Economie(EC)\nPakketten: Latijn 5u wiskunde(LA)",
         7},
        {"package only", {}, {latijn5}, 1, "Pakketten: Latijn 5u wiskunde(LA)", 2},
        {"nothing keeps remediation", {}, {}, 7, "", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSpecificatieTekst result = WriteSpecificatieTekst(c.Basisopties, c.Pakketten, c.Before);
        EXPECT_EQ(result.Tekst, S(c.Tekst));
        EXPECT_EQ(result.Flags, c.Flags);
    }
}
