#pragma once
// The details of one department call: its ids, status, sendings and sender,
// and one line per attempt; a double click on a line opens the attempt.

#include "basescreens_export.h"

#include "widgets/Qumoform.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TWebserviceCallDisplay;

class BASESCREENS_EXPORT TDepartementCallInfo : public TQumoForm
{
    QUMO_FORM_CLASS(TDepartementCallInfo)
public:
    explicit TDepartementCallInfo(QWidget* parent = nullptr);
    ~TDepartementCallInfo() override;

    // Shows the call's details modally.
    static void ShowDepartementCallInfo(TWebserviceCallDisplay& call, QWidget* owner = nullptr);
    void SetCall(TWebserviceCallDisplay& call);

    QTreeWidget* Antwoorden() const { return FAntwoorden; }

private:
    QLineEdit* AddField(const QString& objectName, const QString& caption);
    void AntwoordDblClick(QTreeWidgetItem* item);

    TWebserviceCallDisplay* FCall = nullptr;
    QLineEdit* EDCallID = nullptr;
    QLineEdit* EDDiscimusID = nullptr;
    QLineEdit* EDStatus = nullptr;
    QLineEdit* EDFoutStatus = nullptr;
    QLineEdit* EDEerste = nullptr;
    QLineEdit* EDLaatste = nullptr;
    QLineEdit* EDGestuurdDoor = nullptr;
    QLineEdit* EDOmschrijving = nullptr;
    QTreeWidget* FAntwoorden = nullptr;
    class QFormLayout* FFields = nullptr;
};
