#pragma once
// "Verklaring codes financierbaarheid": the financing codes (code table
// "FIND") in a window beside the financing check, kept on top and freed
// when closed; it tells its owner where it was when it goes.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QRect>

#include <functional>

class TQumoClientDataSet;
class TQumoDBgrid;

class TVerklaringFinancierbaarheidForm : public TQumoDlg
{
public:
    explicit TVerklaringFinancierbaarheidForm(QWidget* owner);

    TQumoClientDataSet* CDSCodes() const { return FCodes; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // Called when the window closes, with its place and size.
    std::function<void(const QRect&)> OnGaatWeg;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TQumoClientDataSet* FCodes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TScreenData FData{this};
};
