#pragma once
// The search line above a list: what the user types moves the list to the
// first row whose locate field begins with it, or else contains it; when
// none does, the other search fields are tried in their order. Case is
// ignored and the rows stay as they are (nothing is filtered out).
//
//     auto* zoek = new TSimpleLookupFilterFrame(this);
//     zoek->SetDataSet(CDSLeerlingen);
//     zoek->SetLocateFieldName(QStringLiteral("LL_NAAM"));
//     zoek->SetSearchFieldNames({QStringLiteral("LL_VOORNAAM"), QStringLiteral("KL_CODE")});
//
// The dataset may change at any time (a screen with tabs gives the list of
// the current tab); the frame reads it only when the text changes, so the
// dataset must outlive the frame or be taken away with SetDataSet(nullptr).
// Fields the dataset does not have are skipped.

#include "qumogui_export.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class TDataSet;

class QUMOGUI_EXPORT TSimpleLookupFilterFrame : public QWidget
{
public:
    explicit TSimpleLookupFilterFrame(QWidget* parent = nullptr);

    void SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }
    TDataSet* DataSet() const { return FDataSet; }
    void SetLocateFieldName(const QString& fieldName) { FLocateField = fieldName; }
    QString LocateFieldName() const { return FLocateField; }
    // The fields searched after the locate field.
    void SetSearchFieldNames(const QStringList& fieldNames) { FSearchFields = fieldNames; }
    QStringList SearchFieldNames() const { return FSearchFields; }
    void SetCaption(const QString& caption);

    QLabel* LZoeken() const { return FLabel; }
    QLineEdit* EZoeken() const { return FEdit; }
    // Searches for the text as if the user typed it; false when no row has it.
    bool Search(const QString& text);

private:
    TDataSet* FDataSet = nullptr;
    QString FLocateField;
    QStringList FSearchFields;
    QLabel* FLabel;
    QLineEdit* FEdit;
};
