#pragma once
// The fun settings of a team (memes, Giphy, stickers).

#include "cloudapi_export.h"
#include "Graph.Types.h"

enum class TGiphyRatingType : quint8 { strict, moderate, unknownFutureValue };

class CLOUDAPI_EXPORT TTeamFunSettings : public TGraphObject
{
    QUMO_CLASS(TTeamFunSettings)
public:
    TTeamFunSettings();
    ~TTeamFunSettings() override;

    const QString& allowCustomMemes() const { return FallowCustomMemes; }
    void SetallowCustomMemes(const QString& value) { FallowCustomMemes = value; }
    bool allowGiphy() const { return FallowGiphy; }
    void SetallowGiphy(bool value) { FallowGiphy = value; }
    bool allowStickersAndMemes() const { return FallowStickersAndMemes; }
    void SetallowStickersAndMemes(bool value) { FallowStickersAndMemes = value; }
    TGiphyRatingType giphyContentRating() const { return FgiphyContentRating; }
    void SetgiphyContentRating(TGiphyRatingType value) { FgiphyContentRating = value; }

private:
    QString FallowCustomMemes;
    bool FallowGiphy = false;
    bool FallowStickersAndMemes = false;
    TGiphyRatingType FgiphyContentRating = TGiphyRatingType::strict;
};
