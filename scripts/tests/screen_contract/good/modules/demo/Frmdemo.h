#pragma once
// Fixture: the same classes written as the contract wants.

#include <QWidget>

class TQumoForm : public QWidget {};
class TQumoDBForm : public TQumoForm {};
class TQumoDlg : public TQumoForm {};

class TDemoForm : public TQumoDBForm
{
public:
    ~TDemoForm() override;
};

class TDemoJobForm : public TQumoDBForm
{
public:
    ~TDemoJobForm() override;
};

class TDemoExportForm : public TQumoDBForm
{
public:
    ~TDemoExportForm() override;
};

class TDemoDialog : public TQumoDlg
{
};

// Not a screen: a helper may keep a destructor of its own.
class TDemoCache
{
public:
    ~TDemoCache() { Clear(); }
};
