// The rules of mailing a book's documents: addressee, words, templates with
// their placeholders, the fixed texts, names and the report-file check.

#include "printing/Mailregels.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

using namespace Mailregels;

// Calls the mail text rules directly with fixed values and compares complete results, without a
// form or a database. Lotte builds the row that the template test passes to Onderwerp and Inhoud.
// Its name parts have spaces around them, so the expected texts also prove that these are trimmed
// before they are put together.
TRij Lotte()
{
    TRij r;
    r.Document = S("2025120001");
    r.Datum = QDate(2025, 11, 28);
    r.Rekening = S("Schooljaar 2025-2026");
    r.Naam = S(" Peeters ");
    r.Voornaam = S(" Lotte ");
    r.Aanspreking = S(" Familie ");
    r.NaamAdres = S(" Peeters - Claes ");
    return r;
}

TEST(MailregelsTest, TheAddresseeWordsAndNames)
{
    EXPECT_EQ(Aan(S(" Familie "), S(" Peeters ")), S("Familie Peeters"));
    // A salutation of spaces counts as absent and leaves no space in front of the name.
    EXPECT_EQ(Aan(S("  "), S(" Peeters ")), S("Peeters"));
    EXPECT_EQ(Aan(QString(), QString()), QString());

    // The document type arrives as text, "5" for an invoice and "6" for a credit note. Every
    // function below that takes it must agree on that meaning.
    EXPECT_EQ(Documentwoord(S("5")), S("Factuur"));
    EXPECT_EQ(Kortcode(S("5")), S("fac"));
    EXPECT_EQ(Documentwoord(S("6")), S("Creditnota"));
    EXPECT_EQ(Kortcode(S("6")), S("crn"));
    EXPECT_EQ(Bijlage(S("5"), S("2025120001")), S("Factuur-2025120001.pdf"));
    EXPECT_EQ(Bijlage(S("6"), S("2025140001")), S("Creditnota-2025140001.pdf"));
    EXPECT_EQ(Resultaatnaam(S("5"), S("D1")), S("Facturen_D1"));
    EXPECT_EQ(Resultaatnaam(S("6"), S("C1")), S("Creditnotas_C1"));
    EXPECT_EQ(GeenDocumenten(S("5")), S("Er zijn geen facturen die aan uw selectie voldoen."));
    EXPECT_EQ(GeenDocumenten(S("6")), S("Er zijn geen creditnota's die aan uw selectie voldoen."));
    // The text starts with " AND ", so it can only follow an existing condition.
    EXPECT_EQ(RapportFilter(17), S(" AND TN_ID = 17"));
}

TEST(MailregelsTest, OnlyArfFormsMayBeMailed)
{
    // An empty form name falls back to the standard one, while a given name is trimmed and kept.
    EXPECT_EQ(Formulier(QString()), S("RekIban.arf"));
    EXPECT_EQ(Formulier(S(" Eigen.arf ")), S("Eigen.arf"));
    // Upper and lower case both pass and a folder in front does no harm, but "arf" without a dot
    // is no extension.
    const std::pair<const char*, bool> gevallen[] = {
        {"RekIban.arf", true}, {"Eigen.ARF", true}, {"sub/map/f.Arf", true},
        {"Factuur.rtm", false}, {"Factuur", false}, {"arf", false}};
    for (auto [f, mag] : gevallen) {
        // The result holds the refusal, so no value means that the form may be mailed.
        const auto w = FormulierWeigering(S(f));
        EXPECT_EQ(!w.has_value(), mag) << f;
        if (w) {
            EXPECT_EQ(*w, S("Elektronisch versturen van facturen enkel bij .arf factuurontwerpen"));
        }
    }
}

TEST(MailregelsTest, TemplatesReplaceEveryPlaceholderInAnyCase)
{
    const TRij r = Lotte();
    struct Geval
    {
        const char* Sjabloon;
        const char* Onderwerp;
    };
    // The first case has spaces around the whole template: a subject loses them, unlike the body
    // further down.
    const Geval gevallen[] = {
        {"  Factuur voor [:Voornaam Iden:] [:Naam Iden:]  ", "Factuur voor Lotte Peeters"},
        {"[:naam iden:]/[:NAAM IDEN:]/[:Naam Iden:]", "Peeters/Peeters/Peeters"},
        {"[:Aanspreking Adres:] [:naam adres:]", "Familie Peeters - Claes"},
        {"zonder", "zonder"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Onderwerp(S(g.Sjabloon), S("5"), r), S(g.Onderwerp)) << g.Sjabloon;
    // Without a template: word, number, name and first name.
    EXPECT_EQ(Onderwerp(QString(), S("5"), r), S("Factuur 2025120001 - Peeters Lotte"));
    EXPECT_EQ(Onderwerp(QString(), S("6"), r), S("Creditnota 2025120001 - Peeters Lotte"));

    // A body template is one text, not trimmed.
    EXPECT_EQ(Inhoud(S("  Beste [:AANSPREKING ADRES:] [:Naam Adres:],\r\n\r\nzie bijlage.\r\n  "), S("5"), r),
              QStringList{S("  Beste Familie Peeters - Claes,\r\n\r\nzie bijlage.\r\n  ")});
    // The fixed body is a list of seven lines. The checks after it read index 2, the sentence with
    // the document word, and index 6, the line with the number, which are the two that change with
    // the type.
    EXPECT_EQ(Inhoud(QString(), S("5"), r),
              (QStringList{S("Beste,"), QString(), S("Gelieve in de bijlage de factuur te vinden voor Peeters Lotte"),
                           QString(), S("Datum: 28/11/2025"), S("Rekening: Schooljaar 2025-2026"),
                           S("Factuurnr: 2025120001")}));
    EXPECT_EQ(Inhoud(QString(), S("6"), r).at(2), S("Gelieve in de bijlage de creditnota te vinden voor Peeters Lotte"));
    EXPECT_EQ(Inhoud(QString(), S("6"), r).at(6), S("Creditnotanr: 2025120001"));
}

} // namespace
