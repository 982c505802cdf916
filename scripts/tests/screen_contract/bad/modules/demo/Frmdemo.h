#pragma once
// Fixture: a screen, a frame and a dialog that break each rule once.

#include <QDialog>
#include <QTableWidget>
#include <QWidget>

class TQumoForm : public QWidget {};
class TQumoDBForm : public TQumoForm {};
class TQumoClientDataSet;
class TQumoDBgrid;

class TDemoForm : public TQumoDBForm
{
public:
    ~TDemoForm() override;
};

class TDemoFrame : public QWidget
{
public:
    ~TDemoFrame() override { FGrid = nullptr; }
    QTableWidget* FGrid = nullptr;
};

class TDemoDialog : public QDialog
{
};
