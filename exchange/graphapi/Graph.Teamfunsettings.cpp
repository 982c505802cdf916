#include "Graph.Teamfunsettings.h"

TTeamFunSettings::TTeamFunSettings() = default;
TTeamFunSettings::~TTeamFunSettings() = default;

QUMO_BEGIN_CLASS(TTeamFunSettings, TGraphObject)
    // The member is kept as text, but Graph sends (and reads) a JSON boolean:
    // a team as Graph answers it must map.
    .Bool("allowCustomMemes",
          [](const TTeamFunSettings& o) { return o.allowCustomMemes().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; },
          [](TTeamFunSettings& o, bool v) { o.SetallowCustomMemes(v ? QStringLiteral("true") : QStringLiteral("false")); })
    .Bool("allowGiphy", &TTeamFunSettings::allowGiphy, &TTeamFunSettings::SetallowGiphy)
    .Bool("allowStickersAndMemes", &TTeamFunSettings::allowStickersAndMemes, &TTeamFunSettings::SetallowStickersAndMemes)
    .Enum<TGiphyRatingType>("giphyContentRating", {"strict", "moderate", "unknownFutureValue"},
                            &TTeamFunSettings::giphyContentRating, &TTeamFunSettings::SetgiphyContentRating)
QUMO_END_CLASS

namespace {
const bool funSettingsJson = Graph::Types::Describe<TTeamFunSettings>().Done();
}
