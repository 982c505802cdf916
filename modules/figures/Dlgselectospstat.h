#pragma once
// Which grouping of the older course model's statistics to print: "Per
// klas" to "Per lesplaats".

#include "Dlgselectstat.h"

class TSelectOSPStatForm : public TSelectStatBasisForm
{
public:
    explicit TSelectOSPStatForm(QWidget* parent = nullptr);
};
