// The answers to the benefit consultations: items that are report requests
// plus the notification's id, paging merged with CopyData, and the typed
// responses.

#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaVaaAntwoorden.h"

#include "comn/Qumoutils.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace {

// Builds one page with ids numbered on from first: Page(10, 3, true) holds mm-10, mm-11 and mm-12.
std::unique_ptr<TVAAGetMultimediaAntwoord> Page(int first, int count, bool last)
{
    auto antwoord = std::make_unique<TVAAGetMultimediaAntwoord>();
    antwoord->metadata()->Setis_last_page(last);
    for (int i = 0; i < count; ++i) {
        TMultimediaMelding* item = antwoord->data()->Add();
        item->SetpersonaID(QStringLiteral("mm-%1").arg(first + i));
        item->Setbeginmaand(QStringLiteral("2024-01"));
    }
    return antwoord;
}

TEST(PersonaVaaAntwoorden, CopyDataMovesTheNextPagesItemsWhichOutliveIt)
{
    auto first = Page(0, 10, false);
    auto second = Page(10, 3, true);
    first->CopyData(second.get());
    EXPECT_EQ(second->data()->Count(), 0);
    // The second page is destroyed before its former items are read, so the loop below works only
    // if the first list truly took them over.
    second.reset();
    ASSERT_EQ(first->data()->Count(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(first->data()->Items(i)->personaID(), QStringLiteral("mm-%1").arg(i));
    // The moved items belong to the first page's list now.
    EXPECT_EQ(first->data()->Items(12)->Collection(), first->data());
    EXPECT_TRUE(first->PersonaID().isEmpty());

    // No next page is no error and changes nothing, but an answer of another class is refused,
    // because its items would not fit this list.
    first->CopyData(nullptr);
    EXPECT_EQ(first->data()->Count(), 13);
    TVAAGetFietsleaseAntwoord ander;
    EXPECT_THROW(first->CopyData(&ander), EQumoError);
}

TEST(PersonaVaaAntwoorden, ItemsCarryTheReportFieldsAndTheNotificationId)
{
    const QString json = QStringLiteral(
        R"({"metadata":{"total_elements":1,"is_last_page":true},"data":[)"
        R"({"administratieve_toestand_code":7,"type":"TABLET","persoon_id":"p","beginmaand":"2024-02",)"
        R"("multimedia_melding_id":"mm-1"}]})");
    TVAAGetMultimediaAntwoord antwoord;
    // The input uses the long property names; the output below, written with false, has one-letter
    // keys instead.
    antwoord.FromJsonString(json, false);
    ASSERT_EQ(antwoord.data()->Count(), 1);
    const TMultimediaMelding* item = antwoord.data()->Items(0);
    EXPECT_EQ(item->personaID(), QStringLiteral("mm-1"));
    EXPECT_EQ(item->type(), TTypeMultimedia::TABLET);
    EXPECT_EQ(item->administratieve_toestand_code(), 7);
    EXPECT_TRUE(antwoord.metadata()->is_last_page());
    const QJsonObject compact = QJsonDocument::fromJson(antwoord.ToJsonString(false).toUtf8()).object();
    EXPECT_EQ(compact["B"].toArray()[0].toObject()["J"].toString(), QStringLiteral("mm-1"));

    struct TIdKey
    {
        // Held through the base class, so one loop can write three different item classes.
        std::unique_ptr<TPersonaBase> Item;
        // The key for the id differs per class, since each item has its own report fields beside
        // it.
        const char* Key;
    };
    auto wagen = std::make_unique<TBedrijswagenMelding>();
    // The company car gets its id through the common setter, the other two through the setter of
    // their own class; each way must reach the JSON.
    wagen->SetpersonaID(QStringLiteral("w"));
    auto huis = std::make_unique<THuisbewaarderMelding>();
    huis->Sethuisbewaarder_melding_id(QStringLiteral("h"));
    auto fiets = std::make_unique<TFietsleaseMelding>();
    fiets->Setfietslease_melding_id(QStringLiteral("f"));
    TIdKey cases[] = {{std::move(wagen), "L"}, {std::move(huis), "K"}, {std::move(fiets), "G"}};
    for (const TIdKey& c : cases) {
        SCOPED_TRACE(c.Key);
        const QJsonObject o = QJsonDocument::fromJson(c.Item->ToJsonString(false).toUtf8()).object();
        // A missing key also reads as an empty string, so this fails both for an absent id and for
        // an empty one.
        EXPECT_FALSE(o.value(QLatin1String(c.Key)).toString().isEmpty());
    }
}

TEST(PersonaVaaAntwoorden, TypedResponseNarrowsToItsOwnAnswer)
{
    TVAAGetBedrijswagenResponse response;
    // Success says nothing about content: a fresh response reports success while it has no answer
    // yet.
    EXPECT_TRUE(response.Succes());
    EXPECT_EQ(response.Antwoord(), nullptr);
    response.SetAntwoord(new TVAAGetHuisbewaarderAntwoord);
    // The typed getter gives null for an answer of another class, while the base getter still
    // returns it. A null here therefore does not prove that nothing was set.
    EXPECT_EQ(response.Antwoord(), nullptr);
    EXPECT_NE(response.TPersonaResponse::Antwoord(), nullptr);
    auto* eigen = new TVAAGetBedrijswagenAntwoord;
    response.SetAntwoord(eigen);
    EXPECT_EQ(response.Antwoord(), eigen);
}

} // namespace
