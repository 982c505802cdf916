#pragma once
// The filter line above a look-up list: what the user types narrows the
// list to the rows whose field contains the text (case ignored).
//
//     auto* filter = new TLookupFilterFrame(this);
//     filter->SetDataSource(DSPersoneel, QStringLiteral("PS_NAAM"));
//
// The frame filters through the dataset's OnFilterRecord, which it takes
// for itself; the dataset's Filter text stays the screen's. An empty text
// shows every row. The frame follows its data source: either may go first.

#include "qumogui_export.h"
#include "db/Db.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;

class QUMOGUI_EXPORT TLookupFilterFrame : public QWidget
{
public:
    explicit TLookupFilterFrame(QWidget* parent = nullptr);
    ~TLookupFilterFrame() override;

    void SetDataSource(TDataSource* source, const QString& fieldName);
    TDataSet* DataSet() const { return FWatch.DataSet(); }
    QString FieldName() const;

    QLineEdit* EFilter() const { return FEdit; }
    QLabel* LFilter() const { return FLabel; }
    QString FilterText() const;
    void SetFilterText(const QString& text);

private:
    void Apply();
    void Release();

    // What the dataset's filter reads; shared with it, so a dataset that
    // outlives the frame still filters safely.
    struct TState
    {
        QString Text;
        QString FieldName;
    };
    std::shared_ptr<TState> FState = std::make_shared<TState>();
    TDataSourceWatch FWatch;
    QLabel* FLabel;
    QLineEdit* FEdit;
};
