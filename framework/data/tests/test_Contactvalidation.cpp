/*
 * Checks the rules for e-mail addresses and Belgian mobile numbers, mostly through tables of input
 * and expected outcome. A Check function returns an empty text for accepted input and otherwise
 * one Dutch reason, and the matching Valid function must agree with it. SplitEmail goes further:
 * it cleans typed text, takes it apart into addresses and fills a TMailParts or an error. Input
 * with several faults gets a single reason, so the tables also pin the order in which the rules
 * are applied.
 */
#include "comn/Contactvalidation.h"

#include <ostream>

#include <gtest/gtest.h>

// toStdString gives UTF-8, so the accented letters in the reasons stay readable in a failure
// report.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

TEST(TQumoEmail, AcceptsAddressesInUse)
{
    // Marks some outer edges: one character before the @, punctuation in the name, and a domain
    // part of digits, which is fine as long as the extension has letters.
    for (const char* address : {
             "jan.peeters@school.be",
             "j@x.be",
             "Jan.Peeters@School.BE",
             "info+inschrijving@sint-jozef.be",
             "o'brien@example.co.uk",
             "a_b-c@mail.atheneum-gent.be",
             "x!#$%&'*+/=?^_`{|}~-y@example.org",
             "123@456.info",
         }) {
        const QString text = QString::fromUtf8(address);
        EXPECT_EQ(TQumoEmail::CheckEmail(text), QString()) << address;
        EXPECT_TRUE(TQumoEmail::ValidEmail(text)) << address;
    }
}

TEST(TQumoEmail, RefusesWithOneReason)
{
    // 65 characters before the @, one over the limit of 64.
    const QString longName = QString(65, QLatin1Char('a')) + QStringLiteral("@school.be");
    // 64 characters in one part of the domain, one over the limit of 63.
    const QString longLabel = QStringLiteral("jan@") + QString(64, QLatin1Char('d')) + QStringLiteral(".be");
    // 255 characters, each part within its own limit.
    const QString longAddress = QString(64, QLatin1Char('a')) + QLatin1Char('@') + QString(62, QLatin1Char('b'))
        + QLatin1Char('.') + QString(62, QLatin1Char('c')) + QLatin1Char('.') + QString(61, QLatin1Char('d'))
        + QStringLiteral(".be");
    const std::pair<QString, const char*> cases[] = {
        {QString(), "Het e-mailadres is leeg"},
        {QStringLiteral("jan peeters@school.be"), "Het e-mailadres mag geen spaties bevatten"},
        {QStringLiteral(" jan@school.be"), "Het e-mailadres mag geen spaties bevatten"},
        {QStringLiteral("jan@school.be\t"), "Het e-mailadres mag geen spaties bevatten"},
        {QStringLiteral("jan@school.be;piet@school.be"), "Geef één e-mailadres in, zonder ; of ,"},
        {QStringLiteral("jan.school.be"), "Het e-mailadres moet een @ bevatten"},
        {QStringLiteral("jan@@school.be"), "Het e-mailadres mag maar één @ bevatten"},
        {QStringLiteral("jan@school@be"), "Het e-mailadres mag maar één @ bevatten"},
        {QStringLiteral("@school.be"), "Er staat niets voor de @"},
        {QStringLiteral("jan@"), "Er staat niets na de @"},
        {QStringLiteral("josé@school.be"), "Het e-mailadres bevat een ongeldig teken: \"é\""},
        {QStringLiteral("jan(x)@school.be"), "Het e-mailadres bevat een ongeldig teken: \"(\""},
        {QStringLiteral("jan@school_gent.be"), "Het e-mailadres bevat een ongeldig teken: \"_\""},
        {QStringLiteral("\"jan\"@school.be"), "Het e-mailadres bevat een ongeldig teken: \"\"\""},
        {QStringLiteral("jan@[10.0.0.1]"), "Het e-mailadres bevat een ongeldig teken: \"[\""},
        {longName, "Het deel voor de @ mag hoogstens 64 tekens lang zijn"},
        {longAddress, "Het e-mailadres mag hoogstens 254 tekens lang zijn"},
        {QStringLiteral(".jan@school.be"), "Het deel voor de @ mag niet met een punt beginnen of eindigen"},
        {QStringLiteral("jan.@school.be"), "Het deel voor de @ mag niet met een punt beginnen of eindigen"},
        {QStringLiteral("jan..peeters@school.be"), "Het e-mailadres mag geen twee punten na elkaar bevatten"},
        {QStringLiteral("jan@school..be"), "Het e-mailadres mag geen twee punten na elkaar bevatten"},
        {QStringLiteral("jan@.school.be"), "Het domein na de @ mag niet met een punt beginnen of eindigen"},
        {QStringLiteral("jan@school.be."), "Het domein na de @ mag niet met een punt beginnen of eindigen"},
        {QStringLiteral("jan@localhost"), "Het domein na de @ moet een punt bevatten (zoals in school.be)"},
        {QStringLiteral("jan@-school.be"), "Een deel van het domein mag niet met een koppelteken beginnen of eindigen"},
        {QStringLiteral("jan@school-.be"), "Een deel van het domein mag niet met een koppelteken beginnen of eindigen"},
        {longLabel, "Een deel van het domein mag hoogstens 63 tekens lang zijn"},
        {QStringLiteral("jan@school.b"), "Het domein moet eindigen op een extensie van minstens twee letters (zoals .be)"},
        {QStringLiteral("jan@school.b3"), "Het domein moet eindigen op een extensie van minstens twee letters (zoals .be)"},
    };
    for (const auto& [address, reason] : cases) {
        // fromUtf8 is needed because the reasons contain letters outside ASCII.
        EXPECT_EQ(TQumoEmail::CheckEmail(address), QString::fromUtf8(reason)) << address.toStdString();
        EXPECT_FALSE(TQumoEmail::ValidEmail(address)) << address.toStdString();
    }
}

TEST(TQumoEmail, SplitEmailCleansWhatWasTyped)
{
    struct Case
    {
        QString Typed;
        bool AllowMany;
        QStringList Addresses;
    };
    const Case cases[] = {
        {QStringLiteral("jan@school.be"), false, {QStringLiteral("jan@school.be")}},
        {QStringLiteral("  Jan@School.BE  "), false, {QStringLiteral("Jan@school.be")}},
        {QStringLiteral("jan@school.be;"), false, {QStringLiteral("jan@school.be")}},
        {QStringLiteral("Jan Peeters <jan.peeters@school.be>"), false, {QStringLiteral("jan.peeters@school.be")}},
        {QStringLiteral("mailto:jan@school.be"), false, {QStringLiteral("jan@school.be")}},
        {QStringLiteral("jan@school.be; piet@school.be , an@thuis.be"), true,
         {QStringLiteral("jan@school.be"), QStringLiteral("piet@school.be"), QStringLiteral("an@thuis.be")}},
        {QStringLiteral("jan@school.be;JAN@School.be;;"), true, {QStringLiteral("jan@school.be")}},
    };
    for (const Case& c : cases) {
        TMailParts parts;
        // Old text on purpose: success has to clear the error, not just leave it alone.
        QString error = QStringLiteral("oud");
        EXPECT_TRUE(TQumoEmail::SplitEmail(c.Typed, parts, error, c.AllowMany)) << c.Typed.toStdString();
        EXPECT_EQ(error, QString());
        EXPECT_EQ(parts.Addresses, c.Addresses) << c.Typed.toStdString();
        // Address joins with a bare ";", without the spaces that were typed around the separators.
        EXPECT_EQ(parts.Address(), c.Addresses.join(QLatin1Char(';')));
        EXPECT_EQ(parts.Count(), c.Addresses.size());
    }
}

TEST(TQumoEmail, SplitEmailRefusals)
{
    struct Case
    {
        QString Typed;
        bool AllowMany;
        const char* Error;
    };
    // Separators alone count as empty. Where many addresses are allowed, the reason is preceded by
    // the address it concerns; for a single address it stands by itself.
    const Case cases[] = {
        {QStringLiteral(" ; , "), true, "Het e-mailadres is leeg"},
        {QStringLiteral("jan@school.be;piet@school.be"), false, "Er mag maar één e-mailadres ingegeven worden"},
        {QStringLiteral("jan@school"), false, "Het domein na de @ moet een punt bevatten (zoals in school.be)"},
        {QStringLiteral("jan@school.be; piet school.be"), true,
         "piet school.be: Het e-mailadres mag geen spaties bevatten"},
    };
    for (const Case& c : cases) {
        TMailParts parts;
        // Left over from an earlier call on purpose: a refusal must empty the list, so a caller
        // cannot go on with old addresses. That also holds when the first address typed was good
        // and a later one was not.
        parts.Addresses << QStringLiteral("vorige@school.be");
        QString error;
        EXPECT_FALSE(TQumoEmail::SplitEmail(c.Typed, parts, error, c.AllowMany)) << c.Typed.toStdString();
        EXPECT_EQ(error, QString::fromUtf8(c.Error)) << c.Typed.toStdString();
        EXPECT_TRUE(parts.Addresses.isEmpty());
    }
}

TEST(TQumoGSM, AcceptsBelgianMobileNumbers)
{
    // Spaces, slashes, dots and hyphens are ignored between digits, as are spaces around the
    // number. +32 and 0032 replace the leading 0, and a 0 in brackets is accepted after +32.
    for (const char* number : {
             "0475123456",
             "0475 12 34 56",
             "0475/12.34.56",
             "0475-12-34-56",
             "0456 78 90 12",
             "0499.99.99.99",
             "+32475123456",
             "+32 475 12 34 56",
             "+32 (0)475 12 34 56",
             "0032 475 12 34 56",
             "  0475 12 34 56  ",
         }) {
        EXPECT_EQ(TQumoGSM::CheckGSMNummer(QString::fromUtf8(number)), QString()) << number;
        EXPECT_TRUE(TQumoGSM::ValidGSMNummer(QString::fromUtf8(number))) << number;
    }
}

TEST(TQumoGSM, RefusesWithOneReason)
{
    // The order of the rules shows here. "04 123 45 67" has nine digits and also falls outside 045
    // to 049, but the length is reported; "0412 34 56 78" has ten digits and gets the range
    // reason. For "+32 475 12 34 5" the dropped 0 counts along, which makes nine digits. A plus is
    // accepted at the front alone, and "(0)" is refused without a country code before it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Het GSM-nummer is leeg"},
        {"   ", "Het GSM-nummer is leeg"},
        {"0475 12 34 5a", "Het GSM-nummer bevat een ongeldig teken: \"a\""},
        {"0475+123456", "Het GSM-nummer bevat een ongeldig teken: \"+\""},
        {"(0)475123456", "Het GSM-nummer bevat een ongeldig teken: \"(\""},
        {"+31 6 12345678", "Enkel Belgische GSM-nummers (+32) zijn toegelaten"},
        {"0031612345678", "Enkel Belgische GSM-nummers (+32) zijn toegelaten"},
        {"+32 0475 12 34 56", "Na +32 of 0032 volgt het nummer zonder de eerste 0 (+32 4xx xx xx xx)"},
        {"475 12 34 56", "Een GSM-nummer begint met 04, +324 of 00324"},
        {"09 123 45 67", "Dit is geen GSM-nummer: een Belgisch GSM-nummer begint met 04"},
        {"+32 9 123 45 67", "Dit is geen GSM-nummer: een Belgisch GSM-nummer begint met 04"},
        {"04 123 45 67", "Een GSM-nummer telt tien cijfers (04xx xx xx xx)"},
        {"0475 12 34 567", "Een GSM-nummer telt tien cijfers (04xx xx xx xx)"},
        {"+32 475 12 34 5", "Een GSM-nummer telt tien cijfers (04xx xx xx xx)"},
        {"0412 34 56 78", "Een Belgisch GSM-nummer begint met 045 tot 049"},
    };
    for (const auto& [number, reason] : cases)
        EXPECT_EQ(TQumoGSM::CheckGSMNummer(QString::fromUtf8(number)), QString::fromUtf8(reason)) << number;
}
