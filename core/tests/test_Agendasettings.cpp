/*
 * Checks the text form of the agenda settings, a list of colours and a list of name choices split
 * by a semicolon, and what is looked up per agenda type: colour, name template and rights. The
 * default text is the yardstick for a new object, for a reload and for the reset by an empty text.
 * Bad texts are compared by their error, and a failed load must leave the object as it was. The
 * last test stands apart and covers the properties of the reservation mail configuration.
 */
#include "types/Agendasettings.h"
#include "types/Schoolcore.Reservatietypes.h"

#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

namespace {

// Thirteen colours, then five name choices. Colours are decimal RGB values: 13158345 is 0xC8C7C9
// and 29127 is 0x0071C7, which the defaults test reads back in hexadecimal.
QString DefaultText()
{
    return QStringLiteral("13158345,65280,14474205,15717227,15717227,15717227,5539228,29127,11472188,15717227,"
                          "15717227,11472188,5539228;2,2,2,2,2");
}

// Turns the outcome of parsing into a string that a table can hold; an empty result means the text
// was accepted.
QString ErrorOf(const QString& settings)
{
    // EConvertError derives from Exception, so its handler has to come first. It is reported by
    // class name, which keeps the conversion message out of the comparison.
    try {
        TAgendaSettings s(settings);
    } catch (const EConvertError&) {
        return QStringLiteral("EConvertError");
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(Agendasettings, DefaultsAndTheirSettingsText)
{
    TAgendaSettings settings;
    EXPECT_EQ(settings.SettingsString(), DefaultText());
    EXPECT_EQ(TAgendaSettings(DefaultText()).SettingsString(), DefaultText());
    EXPECT_EQ(settings.GetAgendaColor(TAgendaType::atUurschema), 0xC8C7C9);
    EXPECT_EQ(settings.GetAgendaColor(TAgendaType::atLessenrooster), 0x0071C7);
    EXPECT_EQ(settings.GetAgendaColor(TAgendaType::atLeerlingLes), 0x54859C);
    EXPECT_EQ(settings.GetNaamRecept(TAgendaType::atKlas), QStringLiteral("[%IS_CODE%] %KL_OMSCHRIJVING% (%SJ_CODE%)"));
}

TEST(Agendasettings, SettingsTextErrors)
{
    const QString twelve = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12");
    const QString thirteen = twelve + QStringLiteral(",13");
    struct Case
    {
        QString text;
        QString error;
    };
    // An empty half is reported as not found, a half with the wrong number of values as a wrong
    // count. The texts with x and rood have the right counts, so only the number conversion can
    // fail there.
    const Case cases[] = {
        {twelve + QStringLiteral(";2,2,2,2,2"), QStringLiteral("Invalid Colorstring: invalid colorcount")},
        // No ";": the whole text is also the name part.
        {thirteen, QStringLiteral("Invalid NaamString: invalid naamcount")},
        {QStringLiteral(";2,2,2,2,2"), QStringLiteral("Invalid Colorstring: colorstring not found in settingsstring")},
        {thirteen + QStringLiteral(";"), QStringLiteral("Invalid NaamString: NaamString not found in settingsstring")},
        {thirteen + QStringLiteral(";1,2,3,4"), QStringLiteral("Invalid NaamString: invalid naamcount")},
        {thirteen + QStringLiteral(";1,2,x,4,5"), QStringLiteral("EConvertError")},
        {twelve + QStringLiteral(",rood;1,2,3,4,5"), QStringLiteral("EConvertError")},
        {thirteen + QStringLiteral(";1,2,3,4,5"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.error) << c.text.toStdString();

    // A failed text leaves the settings as they were.
    TAgendaSettings settings(thirteen + QStringLiteral(";1,2,3,4,5"));
    // Two name values instead of five: the error must come before the names already held are
    // replaced.
    EXPECT_THROW(settings.LoadSettingsfromString(thirteen + QStringLiteral(";9,9")), Exception);
    EXPECT_EQ(settings.SettingsString(), thirteen + QStringLiteral(";1,2,3,4,5"));
    // An empty text is no error, unlike a text with one half missing; it brings the defaults back.
    settings.LoadSettingsfromString(QString());
    EXPECT_EQ(settings.SettingsString(), DefaultText());
}

TEST(Agendasettings, ColoursBySlot)
{
    TAgendaSettings settings;
    // Red sits in the high byte, so the parts 0x12, 0x34 and 0x56 give 0x123456, not 0x563412.
    EXPECT_EQ(TAgendaSettings::ColorToRealRGB(QColor(0x12, 0x34, 0x56)), 0x123456);
    EXPECT_EQ(TAgendaSettings::RealRGBToColor(0x123456), QColor(0x12, 0x34, 0x56));

    settings.SetAgendaRGBColor(TAgendaType::atLokaal, QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(settings.GetAgendaColor(TAgendaType::atLokaal), 0xABCDEF);
    EXPECT_EQ(settings.GetAgendaRGBColor(TAgendaType::atLokaal), QColor(0xAB, 0xCD, 0xEF));
    // 0xABCDEF is 11259375 and lands in the tenth place, with the nine default colours before it
    // unchanged. The closing comma makes sure the whole number is matched.
    EXPECT_TRUE(settings.SettingsString().startsWith(
        QStringLiteral("13158345,65280,14474205,15717227,15717227,15717227,5539228,29127,11472188,11259375,")));

    // These types have a colour that can be read but not set.
    for (TAgendaType type : {TAgendaType::atWebsite, TAgendaType::atInstelling}) {
        EXPECT_EQ(settings.GetAgendaColor(type), 0xEFD36B);
        try {
            settings.SetAgendaRGBColor(type, Qt::red);
            // Without this line a call that does not throw would skip the handler and the test
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("GetAgendaRGBColor: Invalid agendatype "));
        }
    }
}

TEST(Agendasettings, NameCompositions)
{
    // Colours play no part in names, so zeros fill their half; the five values after the semicolon
    // select the compositions.
    TAgendaSettings settings(QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0;1,3,6,4,3"));
    EXPECT_EQ(settings.GetNaamRecept(TAgendaType::atKlas), QStringLiteral("[%IS_CODE%] %KL_CODE% (%SJ_CODE%)"));
    EXPECT_EQ(settings.GetNaamRecept(TAgendaType::atKlasgroep),
              QStringLiteral("[%IS_CODE%] %KL_CODE% - %KG_CODE% - %KG_OMSCHRIJVING% (%SJ_CODE%)"));
    EXPECT_EQ(settings.GetNaamRecept(TAgendaType::atLeseenheid),
              QStringLiteral("%KL_CODE% - %LE_CODE% - %LE_OMSCHRIJVING% (%SJ_CODE%)"));
    EXPECT_EQ(settings.GetNaamRecept(TAgendaType::atLokaal), QStringLiteral("%LK_CODE%"));
    EXPECT_EQ(settings.GetNaamRecept(TAgendaType::atVakantie),
              QStringLiteral("[%IS_CODE%] %AK_CODE% - %AK_OMSCHRIJVING% (%SJ_CODE%)"));
    // The drop-down index counts from zero: the stored value 6 becomes index 5.
    EXPECT_EQ(settings.GetAgendaNaamDropDownindex(TAgendaType::atLeseenheid), 5);

    const std::pair<TAgendaType, const char*> fixed[] = {
        {TAgendaType::atLessenrooster, "%LT_OMSCHRIJVING%"},
        {TAgendaType::atUurschema, "[%IS_CODE%] %IP_OMSCHRIJVING%"},
        {TAgendaType::atResource, "%RE_OMSCHRIJVING%"},
        {TAgendaType::atLeerkracht, "%PS_VOORNAAM% %PS_NAAM% (Lessenrooster)"},
        {TAgendaType::atVrijekalender, "%IP_OMSCHRIJVING%"},
        {TAgendaType::atLeerlingprive, "%LL_VOORNAAM% %LL_NAAM% (Persoonlijk)"},
        {TAgendaType::atLeerkrachtPrive, "%PS_VOORNAAM% %PS_NAAM% (Persoonlijk)"},
        {TAgendaType::atInstelling, "Instelling %IS_CODE% activiteiten"},
        {TAgendaType::atWebsite, "Website activiteit"},
        {TAgendaType::atLeerlingLes, "%LL_VOORNAAM% %LL_NAAM% (Les)"},
    };
    // These names do not depend on the stored choices, so there is no index to read or set and
    // both calls throw.
    for (const auto& [type, recept] : fixed) {
        EXPECT_EQ(settings.GetNaamRecept(type), QString::fromUtf8(recept));
        EXPECT_THROW(settings.GetAgendaNaamDropDownindex(type), Exception);
        EXPECT_THROW(settings.SetAgendaNaamFromIndex(type, 0), Exception);
    }

    // A holiday composition outside its three falls back to the default.
    settings.SetAgendaNaamFromIndex(TAgendaType::atVakantie, 4);
    // Index 4 is accepted without an error here, and the template with both code and description
    // seen above gives way to the one with the description only.
    EXPECT_EQ(settings.GetNaamRecept(TAgendaType::atVakantie),
              QStringLiteral("[%IS_CODE%] %AK_OMSCHRIJVING% (%SJ_CODE%)"));

    // Starts as true so that the false below proves the call writes the flag even when nothing
    // differs.
    bool changed = true;
    const TAgendaSettingsNaamArray same = settings.SamenstellingNamen();
    EXPECT_EQ(settings.NaamsamenstellingChanged(same, changed), (TAgendaSettingsNaamArray{0, 0, 0, 0, 0}));
    EXPECT_FALSE(changed);
    // The result holds 1 for each differing position. The second goes from 3 to 2 and the fifth no
    // longer matches either, while 1, 6 and 4 are equal and give 0.
    EXPECT_EQ(settings.NaamsamenstellingChanged({1, 2, 6, 4, 1}, changed), (TAgendaSettingsNaamArray{0, 1, 0, 0, 1}));
    EXPECT_TRUE(changed);
}

TEST(Agendasettings, RightsPerAgendaType)
{
    const std::pair<TAgendaType, int> cases[] = {
        {TAgendaType::atVakantie, 191},  {TAgendaType::atLessenrooster, 191}, {TAgendaType::atUurschema, 191},
        {TAgendaType::atKlas, 191},      {TAgendaType::atKlasgroep, 191},     {TAgendaType::atLeseenheid, 191},
        {TAgendaType::atVrijekalender, 191}, {TAgendaType::atLokaal, 63},     {TAgendaType::atResource, 63},
        {TAgendaType::atLeerlingLes, 63}, {TAgendaType::atLeerkracht, 57},   {TAgendaType::atLeerlingprive, 0},
        {TAgendaType::atLeerkrachtPrive, 0}, {TAgendaType::atInstelling, 0}, {TAgendaType::atWebsite, 0},
    };
    // The call needs no settings object: rights follow from the type alone, whatever colours or
    // names are chosen. The type is printed as a number to identify a failing row.
    for (const auto& [type, rights] : cases)
        EXPECT_EQ(TAgendaSettings::BehagRechten(type), rights) << int(type);
}

TEST(Agendasettings, ReservationMailConfigPropertiesInOrder)
{
    TReservatieMailConfig config;
    QStringList names;
    // The names come from the class information and are compared as a list, so renaming, adding or
    // reordering a property fails the test.
    for (const TPropInfo* prop : config.ClassInfo().Properties())
        names << prop->Name;
    EXPECT_EQ(names, QStringList({QStringLiteral("AzureADID"), QStringLiteral("FromAdres"), QStringLiteral("SendToCC"),
                                  QStringLiteral("SendToBCC"), QStringLiteral("SaveToSendItems"),
                                  QStringLiteral("SendToAdresTypes"), QStringLiteral("MailActive"),
                                  QStringLiteral("ReplyTo"), QStringLiteral("Afsluiter")}));
    config.SetSendToAdresTypes(TSendReservatieMailsTo::Both);
    config.SetFromAdres(QStringLiteral("secretariaat@school.be"));
    // An enum property reads as the name of its member, not as its number.
    EXPECT_EQ(Typinfo::GetPropText(config, QStringLiteral("SendToAdresTypes")), QStringLiteral("Both"));
    TReservatieMailConfig copy;
    copy.Assign(config);
    EXPECT_EQ(copy.SendToAdresTypes(), TSendReservatieMailsTo::Both);
    EXPECT_EQ(copy.FromAdres(), QStringLiteral("secretariaat@school.be"));
}
