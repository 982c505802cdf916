#pragma once
// The dialog of an "other" amount due: an amount and its reason (code
// table "DKRE" as the caller hands it in). OK is enabled while the amount
// is a number and a reason is chosen.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"

class QAction;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TDataSource;
class TQumoLookupEdit;

class TDKOIWTeBetalenAndereDialog : public TQumoDlg
{
public:
    explicit TDKOIWTeBetalenAndereDialog(QWidget* parent = nullptr);
    ~TDKOIWTeBetalenAndereDialog() override;

    void SetSource(TDataSource* source);
    // 0 when the amount is no number; -1 without a reason.
    Currency GetBedragTBAndere() const;
    int GetBedragTBAndereReden() const;

    virtual bool CheckDialogOk();
    void AOkUpdate();
    void AOkExecute();

    TQumoLookupEdit* LEReden = nullptr;
    QLineEdit* EBedrag = nullptr;
    QAction* AOk = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButCancel = nullptr;
    TDataSource* FSource = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
