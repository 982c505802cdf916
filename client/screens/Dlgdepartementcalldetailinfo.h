#pragma once
// The answer of one attempt of a department call: an error message, or the
// fields and values a consultation returned.

#include "basescreens_export.h"

#include "widgets/Qumoform.h"

class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class TWebserviceCallDetail;

class BASESCREENS_EXPORT TWebserviceCallDetailInfoDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TWebserviceCallDetailInfoDialog)
public:
    explicit TWebserviceCallDetailInfoDialog(QWidget* parent = nullptr);
    ~TWebserviceCallDetailInfoDialog() override;

    static void ShowDepartementCallDetail(const TWebserviceCallDetail& detail, QWidget* owner = nullptr);
    // An attempt with an error shows "Foutmelding"; else "Raadpleging" with a
    // row per answer line, split at its first "=".
    void SetDetail(const TWebserviceCallDetail& detail);

    QTabWidget* Pages() const { return FPages; }
    QPlainTextEdit* Foutmelding() const { return FFout; }
    QTableWidget* Raadpleging() const { return FRaadpleging; }

private:
    QTabWidget* FPages = nullptr;
    QPlainTextEdit* FFout = nullptr;
    QTableWidget* FRaadpleging = nullptr;
};
