#pragma once
#include "Frmbasis.h"
#include <memory>

class TStilForm : public TQumoDBForm
{
public:
    ~TStilForm() override;
};

class TVolgordeForm : public TQumoDBForm
{
public:
    explicit TVolgordeForm(QWidget* parent);
    ~TVolgordeForm() override;
    TQumoDBgrid* FGrid = nullptr;
    std::unique_ptr<int> FLijst;
};

// A widget whose name says nothing of a screen is held to the contract too.
class TStatusOverzicht : public QWidget
{
public:
    ~TStatusOverzicht() override;
    TQumoDBgrid* FGrid = nullptr;
};
