#include "Graph.Teamfunsettings.h"

TTeamFunSettings::TTeamFunSettings() = default;
TTeamFunSettings::~TTeamFunSettings() = default;

QUMO_BEGIN_CLASS(TTeamFunSettings, TGraphObject)
    .String("allowCustomMemes", &TTeamFunSettings::allowCustomMemes, &TTeamFunSettings::SetallowCustomMemes)
    .Bool("allowGiphy", &TTeamFunSettings::allowGiphy, &TTeamFunSettings::SetallowGiphy)
    .Bool("allowStickersAndMemes", &TTeamFunSettings::allowStickersAndMemes, &TTeamFunSettings::SetallowStickersAndMemes)
    .Enum<TGiphyRatingType>("giphyContentRating", {"strict", "moderate", "unknownFutureValue"},
                            &TTeamFunSettings::giphyContentRating, &TTeamFunSettings::SetgiphyContentRating)
QUMO_END_CLASS

namespace {
const bool funSettingsJson = Graph::Types::Describe<TTeamFunSettings>().Done();
}
