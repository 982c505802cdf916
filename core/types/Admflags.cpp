/*
 * Holds the display names of several bit-flag fields as lists that are built on first use and then
 * shared by reference, so a change made through one accessor is seen by every later caller.
 * Position in a list is what ties a name to its flag, so the order of the texts matters as much as
 * their wording. SetLLFlagCaptions relies on this when it overwrites four entries of the
 * LeerlingFlags list in place.
 */
#include "types/Admflags.h"

#include "rtl/Format.h"

namespace Admflags {

namespace {

QStringList VrijeVlaggen()
{
    QStringList result;
    // Counting starts at 1 for the text while the list starts at 0: "Vrije vlag 1" lands at
    // position 0 and "Vrije vlag 10" at position 9.
    for (int i = 1; i <= 10; ++i)
        result << QStringLiteral("Vrije vlag %1").arg(i);
    return result;
}

// Positions of the parents' receiver flags in LeerlingFlags.
constexpr int SMSOntvangerVader = 19;
constexpr int SMSOntvangerMoeder = 20;
constexpr int EmailOntvangerVader = 24;
constexpr int EmailOntvangerMoeder = 25;

} // namespace

QStringList& LeerlingFlags()
{
    // The ten free flags fill positions 0 to 9, so the texts below start at 10. "SMS ontvanger
    // vader" is at index 9 of the second list and so ends up at 10 + 9 = 19, the value of
    // SMSOntvangerVader. Inserting or removing a text above the receiver flags means changing the
    // four constants too.
    static QStringList captions = VrijeVlaggen() + QStringList{
        QStringLiteral("OSP carpooling"),
        QStringLiteral("OSP mailing OK"),
        QStringLiteral("OSP intake"),
        QStringLiteral("OSP matrix extra"),
        QStringLiteral("OSP ploegsysteem"),
        QStringLiteral("OSPRR geweigerd"),
        QStringLiteral("DKO carpooling"),
        QStringLiteral("OSPRVAC98"),
        QStringLiteral("SMS ontvanger leerling"),
        QStringLiteral("SMS ontvanger vader"),
        QStringLiteral("SMS ontvanger moeder"),
        QStringLiteral("SMS ontvanger noodtelefoon"),
        QStringLiteral("Toestemming beeld"),
        QStringLiteral("Email ontvanger leerling"),
        QStringLiteral("Email ontvanger vader"),
        QStringLiteral("Email ontvanger moeder"),
        QStringLiteral("Email ontvanger voogd"),
        QStringLiteral("Wenst elektronisch factuur"),
        QStringLiteral("GRP niet wijzigbaar"),
        QStringLiteral("Mogelijk dubbel via web"),
        QStringLiteral("OSP trajectbegeleiding contacteren"),
    };
    return captions;
}

QStringList& LeerlingFlags2()
{
    static QStringList captions{
        QStringLiteral("SES"),
        QStringLiteral("CLB zittenblijver"),
        QStringLiteral("SMS ontvanger voogd"),
        QStringLiteral("Voornaam onbekend"),
        QStringLiteral("Co-ouderschap"),
        QStringLiteral("Verlengde minderjarigheid"),
    };
    return captions;
}

QStringList& LoopbaanFlags()
{
    static QStringList captions{
        QStringLiteral("Deleting"),
        QStringLiteral("Aanwezigheden melden"),
        QStringLiteral("Web no user"),
        QStringLiteral("Web no group"),
        QStringLiteral("Web OK"),
        QStringLiteral("Web niet OK"),
        QStringLiteral("Webaanvraag"),
        QStringLiteral("TLVW opgevraagd"),
        QStringLiteral("TLVW onbepaald"),
        QStringLiteral("Trekkende bevolking"),
        QStringLiteral("Thuisloos"),
        QStringLiteral("Do RP Inschrijvingen schoolloopbaan"),
        QStringLiteral("Do RP Vorige studiebewijzen"),
        QStringLiteral("Interne niet-Discimusschool"),
        QStringLiteral("Do RP CLB"),
    };
    return captions;
}

QStringList& InUitFlags()
{
    // The free flags come first here as well, which puts "Medisch attest OK" at position 10 and
    // "Melden bij Discimus" at 15.
    static QStringList captions = VrijeVlaggen() + QStringList{
        QStringLiteral("Medisch attest OK"),
        QStringLiteral("DKO via web"),
        QStringLiteral("Gemotiveerd verslag"),
        QStringLiteral("Inschrijvingsverslag"),
        QStringLiteral("Publicatie beeldmateriaal"),
        QStringLiteral("Melden bij Discimus"),
    };
    return captions;
}

std::array<int, 10>& WachtlijstCategorieBit()
{
    // Index is category minus 1: category 1 gives 11, category 6 gives 28 and category 9 gives 9.
    // The values do not run on in order, so they must be looked up and cannot be calculated from
    // the category.
    static std::array<int, 10> bits{11, 12, 13, 14, 15, 28, 29, 30, 9, 10};
    return bits;
}

void SetLLFlagCaptions(const QString& moederCaption, const QString& vaderCaption)
{
    const QString sms = QStringLiteral("%s SMS ontvanger");
    const QString email = QStringLiteral("%s Email ontvanger");
    // Must stay a reference; with a copy the new captions would be lost on return.
    QStringList& captions = LeerlingFlags();
    // Each caption is built from the template and not from the current text, so a second call
    // replaces the earlier names instead of adding to them.
    captions[SMSOntvangerMoeder] = Sysutils::Format(sms, {moederCaption});
    captions[EmailOntvangerMoeder] = Sysutils::Format(email, {moederCaption});
    captions[SMSOntvangerVader] = Sysutils::Format(sms, {vaderCaption});
    captions[EmailOntvangerVader] = Sysutils::Format(email, {vaderCaption});
}

} // namespace Admflags
