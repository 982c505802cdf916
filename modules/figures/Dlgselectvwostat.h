#pragma once
// Which grouping of the adult-education participant statistics to print:
// "Per klas" to "Per Ingerichte modulevariant".

#include "Dlgselectstat.h"

class TSelectVWOStatForm : public TSelectStatBasisForm
{
public:
    explicit TSelectVWOStatForm(QWidget* parent = nullptr);
};
