#pragma once
// The shared screen of the test module qumotestbasis, which the module
// qumotestafgeleid derives from through qumotestbasis's library.

#include "widgets/Qumodbform.h"

class TFormManager;

class TTestBasisForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTestBasisForm)
public:
    explicit TTestBasisForm(QWidget* parent = nullptr);

    // What the derived screens add to the caption.
    virtual QString Soort() const;
};

namespace Testbasis {
void Register(TFormManager& manager);
}
