#pragma once
// The request and the answer of one staff-platform notification side by
// side, each as a JSON tree.
//
//     fra->SetPemID(pemID);   // 0 or less: shows nothing
//
// A notification stored in the compact form (bit 3 of PEM_FLAGS) is read
// through its request and answer classes and shown with the platform's own
// field names; others are shown as stored.

#include "uicontrols_export.h"
#include "widgets/Screendata.h"

#include <QWidget>

class QLabel;
class QSplitter;
class TDataSet;
class TJsonViewerFrame;
class TQumoClientDataSet;

class UICONTROLS_EXPORT TPersonaMeldingViewerFrame : public QWidget
{
public:
    explicit TPersonaMeldingViewerFrame(QWidget* parent = nullptr);
    ~TPersonaMeldingViewerFrame() override;

    void SetPemID(int pemID);
    void Clear();
    void CDSLogAfterOpen(TDataSet& dataSet);
    void CDSLogAfterClose(TDataSet& dataSet);

    QWidget* PVraag;
    QWidget* PAntwoord;
    QSplitter* Splitter;
    TJsonViewerFrame* fraVraag;
    TJsonViewerFrame* fraAntwoord;
    TQumoClientDataSet* CDSLog;
    // The frame's datasets and sources, on its screen's connection.
    TScreenData FData{this};
};
