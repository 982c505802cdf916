/*
 * Checks which links are handed to the desktop and how a mail address becomes a mailto link. The
 * first test installs an opener that records what it is given, so nothing is launched while the
 * links are tried. The second test compares encoded text and needs no opener.
 */
#include "devices/Desktop.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Desktop, LinksOpenOnlyForMailAndWebAddresses)
{
    QStringList opened;
    Desktop::SetOpener([&](const QString& url) {
        opened << url;
        return true;
    });
    EXPECT_TRUE(Desktop::OpenLink(QStringLiteral("mailto:lies.claes@zonnedal.be")));
    EXPECT_TRUE(Desktop::OpenLink(QStringLiteral("https://zonnedal.be")));
    EXPECT_TRUE(Desktop::OpenLink(QStringLiteral("HTTP://zonnedal.be/a")));
    for (const char* refused : {"file:///etc/passwd", "/etc/passwd", "javascript:alert(1)", "", "smb://server/x"})
        EXPECT_FALSE(Desktop::OpenLink(QString::fromLatin1(refused))) << refused;
    // Three links were accepted; the five refused ones, the empty one included, never reached the
    // opener.
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.first(), QStringLiteral("mailto:lies.claes@zonnedal.be"));
    // A mail address opens as its encoded mailto link.
    EXPECT_TRUE(Desktop::OpenMail(QStringLiteral(" jan+school@voorbeeld.be ")));
    EXPECT_EQ(opened.last(), QStringLiteral("mailto:jan+school@voorbeeld.be"));
    // The opener refers to the local list, so it must be gone before the test returns.
    Desktop::SetOpener({});
}

TEST(Desktop, MailtoLinksEncodeWhatAMailtoUriMayNotCarry)
{
    // In the quoted address the quotes become %22, & becomes %26 and = becomes %3D, while the @
    // before the domain stays.
    const std::pair<const char*, const char*> cases[] = {
        {"lotte.peeters@leerling.zonnedal.be", "mailto:lotte.peeters@leerling.zonnedal.be"},
        {" jan+school@voorbeeld.be ", "mailto:jan+school@voorbeeld.be"},
        {"\"a&b=c\"@voorbeeld.be", "mailto:%22a%26b%3Dc%22@voorbeeld.be"},
        {"100%?#@voorbeeld.be", "mailto:100%25%3F%23@voorbeeld.be"},
        {"jos\u00e9@voorbeeld.be", "mailto:jos%C3%A9@voorbeeld.be"},
    };
    for (const auto& [address, link] : cases)
        EXPECT_EQ(Desktop::MailtoUrl(QString::fromUtf8(address)).toString(QUrl::FullyEncoded), QString::fromLatin1(link)) << address;
}

} // namespace
