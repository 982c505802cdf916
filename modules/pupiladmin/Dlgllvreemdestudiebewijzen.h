#pragma once
// The certificates a pupil obtained in institutions outside this database,
// as fetched from the department's Discimus service: the caller fills
// MVreemdeSB with the pupil's memo and shows the dialog.

#include "widgets/Qumodbform.h"

class QPlainTextEdit;

class TLLVreemdeSBDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLLVreemdeSBDialog)
public:
    explicit TLLVreemdeSBDialog(QWidget* parent = nullptr);
    ~TLLVreemdeSBDialog() override;

    QPlainTextEdit* MVreemdeSB() const { return FMVreemdeSB; }

private:
    QPlainTextEdit* FMVreemdeSB = nullptr;
};
