#pragma once
// A dialog that asks for one amount.
//
//     TFloatInputBoxDlg dlg(this);
//     dlg.SetTitle(QStringLiteral("Bedrag"));
//     dlg.SetMessage(QStringLiteral("Geef het bedrag in:"));
//     if (dlg.ShowModal() == mrOk) use(dlg.GetValue());
//
// "&OK" (or Enter in the amount) with an empty amount is refused with a
// message; the dialog stays open.

#include "uicontrols_export.h"
#include "widgets/Qumoform.h"

#include <QColor>

class QLabel;
class QLineEdit;
class QObject;
class QEvent;
class QPushButton;

class UICONTROLS_EXPORT TFloatInputBoxDlg : public TQumoForm
{
    QUMO_FORM_CLASS(TFloatInputBoxDlg)
public:
    explicit TFloatInputBoxDlg(QWidget* parent = nullptr);
    ~TFloatInputBoxDlg() override;

    double GetValue() const;
    void SetValue(double value);
    void SetTitle(const QString& title);
    void SetMessage(const QString& message);
    void SetColor(const QColor& color);

    void bOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* LMsg;
    QLineEdit* CEBedrag;
    QPushButton* bOK;
    QPushButton* bAnnuleren;
};
