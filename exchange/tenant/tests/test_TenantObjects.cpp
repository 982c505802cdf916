// The tenant objects read from Graph answers and the bodies they write.

#include "MSGraphGroup.h"
#include "MSGraphJson.h"
#include "MSGraphServicePlan.h"
#include "MSGraphSubscribedSku.h"
#include "MSGraphUser.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Text that doesn't parse, or whose top level is an array, yields an empty object rather than an
// error, so a typo in a literal shows up as missing members.
QJsonValue Parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(TenantUser, WritesFixedValuesAndNoPasswordOutsideTheBody)
{
    TMSGraphUser user;
    user.FromJSon(Parse(R"({"displayName":"An Peeters","usageLocation":"NL","accountEnabled":true})").toObject());
    EXPECT_EQ(user.AccountEnabledStr(), QStringLiteral("+"));
    user.PasswordProfile()->SetPassword(QStringLiteral("Geheim123"));
    TMSGraphJsonObject body;
    user.ToJSon(body);
    // Only the first three names and their order are pinned. preferredLanguage is written although
    // the input had none.
    EXPECT_EQ(body.Names().mid(0, 3), (QStringList{"usageLocation", "preferredLanguage", "accountEnabled"}));
    // Read as NL, written as BE: the body carries a fixed location, not the one read.
    EXPECT_EQ(body.Value(QStringLiteral("usageLocation")).toString(), QStringLiteral("BE"));
    EXPECT_FALSE(body.Contains(QStringLiteral("birthday")));
    // The request body must carry the password, while the list's JSON and the printed user below
    // must not.
    EXPECT_TRUE(body.ToJson().contains("Geheim123"));

    TMSGraphUsers users;
    users.Add(new TMSGraphUser);
    users.Get(0)->PasswordProfile()->SetPassword(QStringLiteral("Geheim123"));
    EXPECT_FALSE(users.ToJsonString().contains(QStringLiteral("Geheim123")));
    EXPECT_FALSE(users.Get(0)->PrintUser().contains(QStringLiteral("Geheim123")));
}

TEST(TenantUser, MissingAccountEnabledIsDisabledAndBadMemberIsWrapped)
{
    TMSGraphUser user;
    user.FromJSon(QJsonObject());
    EXPECT_EQ(user.AccountEnabledStr(), QStringLiteral("-"));
    try {
        user.FromJSon(Parse(R"({"businessPhones":"x"})").toObject());
        // FAIL returns from the test without throwing, so the catch can't hide a missing
        // exception.
        FAIL();
    } catch (const EJsonToUserParseException& e) {
        // Compares just the fixed first line; the detail after the line break may vary.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Fout bij het parsen van JsonObject naar MSGraphUser\r\n")));
    }
}

TEST(TenantGroups, FilterRemovesGroupsOfEarlierPages)
{
    TMSGraphGroups groups;
    groups.DoAfterListGroups(Parse(R"({"@odata.nextLink":"p2","value":[
        {"id":"1","mailEnabled":true,"securityEnabled":false},
        {"id":"2","mailEnabled":false,"securityEnabled":true}]})"));
    EXPECT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.NextPage(), QStringLiteral("p2"));
    groups.SetGroupTypesInList(TListGroupTypes::lgtSecurityGroup);
    groups.DoAfterListGroups(Parse(R"({"value":[{"id":"3","securityEnabled":true,"groupTypes":[]}]})"));
    // The filter covers the whole list, not just the new page: group 1 goes, 2 and 3 stay, so the
    // count is 2 and not 3.
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Get(0)->ID(), QStringLiteral("2"));
    // An answer without a next link must clear the stored "p2", or a caller that pages until it is
    // empty would keep asking for the same page.
    EXPECT_TRUE(groups.NextPage().isEmpty());
}

TEST(TenantLicences, ServicePlanIdTwiceMergesAndSkuErrorHasItsOwnClass)
{
    TServicePlans plans;
    // The array is wrapped in "v" because Parse returns objects only.
    plans.FromJSon(Parse(R"({"v":[{"servicePlanId":"a","servicePlanName":"X"},
                                  {"servicePlanId":"a","servicePlanName":"Y","provisioningStatus":"Success"}]})")
                       .toObject()
                       .value(QStringLiteral("v")));
    ASSERT_EQ(plans.Count(), 1);
    // For a repeated id the later entry's name wins.
    EXPECT_EQ(plans.GetItem(0)->servicePlanName(), QStringLiteral("Y"));

    TSubscribedSkuS skus;
    try {
        skus.DoAfterGetSubscribedSku(Parse(R"({"skuId":"s","servicePlans":{"a":1}})"));
        FAIL();
    } catch (const ESubscribedSkuSException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Fout bij het parsen van JsonObject naar SubscribedSku\r\n")));
    }
}
