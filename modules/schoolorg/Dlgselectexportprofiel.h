#pragma once
// Picks one export profile of an institution from the list the caller
// hands it; a double click chooses as OK does.

#include "widgets/Qumodlg.h"

#include <memory>

class TDataSet;
class TDataSource;
class TQumoDBgrid;

class TSelectExportProfielForm : public TQumoDlg
{
public:
    explicit TSelectExportProfielForm(QWidget* parent = nullptr);
    ~TSelectExportProfielForm() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    // The current row's IE_ID (-1 without a dataset); setting locates it.
    int Profiel() const;
    void SetProfiel(int id);

    TQumoDBgrid* Grid() const { return FGrid; }

private:
    TDataSet* FDataSet = nullptr;
    std::unique_ptr<TDataSource> FSource;
    TQumoDBgrid* FGrid = nullptr;
};
