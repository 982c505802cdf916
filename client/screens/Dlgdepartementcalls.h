#pragma once
// The department call log of a record, a pupil or a school in a dialog:
// the caller names the provider of the calls and its parameters.
//
//     auto* dialog = new TDepartementCallsDialog(this);
//     dialog->SetHeader(QStringLiteral("Discimus communicatie voor leerling %s %s"), {naam, voornaam});
//     dialog->CallsFrame()->SetFilterLeerlingKenmerken(true);
//     dialog->InitData(&dataModule, QStringLiteral("DSPDiscimusLL"), QStringLiteral("LL_ID=12,SC_ID=1"));
//     dialog->ShowModal();

#include "basescreens_export.h"

#include "rtl/Format.h"
#include "widgets/Qumodbform.h"

#include <initializer_list>

class QLabel;
class TDMQumo;
class TQumoClientDataSet;
class TWebserviceCallsDisplayFrame;

class BASESCREENS_EXPORT TDepartementCallsDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDepartementCallsDialog)
public:
    explicit TDepartementCallsDialog(QWidget* parent = nullptr);
    ~TDepartementCallsDialog() override;

    // Opens the calls of aProvider; params is a comma text of name=value
    // pairs, and every parameter of the provider takes the whole number its
    // pair gives (-1 when it has none or no number).
    void InitData(TDMQumo* aDatamodule, const QString& aProvider, const QString& params);
    void SetHeader(const QString& text);
    void SetHeader(const QString& format, std::initializer_list<Sysutils::FormatArg> args);
    QString Header() const;

    // Shows the calls of aProvider in a dialog of their own opened from
    // `owner`, modally and centred on the screen; the dialog is freed
    // afterwards (also when the calls cannot be read).
    static void ShowCalls(QWidget* owner, const QString& header, const QString& aProvider, const QString& params);

    TWebserviceCallsDisplayFrame* CallsFrame() const { return FFrame; }
    TQumoClientDataSet* CDSCalls() const { return FCalls; }

private:
    QLabel* FHeader = nullptr;
    TWebserviceCallsDisplayFrame* FFrame = nullptr;
    TQumoClientDataSet* FCalls = nullptr;
};
