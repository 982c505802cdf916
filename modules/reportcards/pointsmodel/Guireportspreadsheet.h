#pragma once
// The older report sheet on screen: one screen font per font definition of
// the sheet, in the same order, rebuilt whenever the sheet is loaded.

#include "Repsheet.h"

#include <QColor>
#include <QFont>

#include <vector>

class TGUIReportSpreadSheet : public Repsheet::TReportSpreadSheet
{
public:
    struct TScreenFont
    {
        QFont Font;
        QColor Color;
    };

    explicit TGUIReportSpreadSheet(TComponent* owner = nullptr);
    ~TGUIReportSpreadSheet() override;

    void LoadFromStream(QIODevice& stream) override;
    // The screen font of definition `index`; nullptr outside the list (a
    // cell without font uses the grid's own).
    const TScreenFont* ScreenFont(int index) const;
    int ScreenFontCount() const { return int(FFonts.size()); }
    void RebuildFonts();

private:
    std::vector<TScreenFont> FFonts;
};
