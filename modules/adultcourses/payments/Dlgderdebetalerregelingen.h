#pragma once
// "Regelingen derde betaler": the arrangements with other payers that apply
// to a course, ticked in the adult-education code table of type "VWDB".
//
//     TDerdeBetalerRegelingenForm dialog(this);
//     dialog.SetDataModule(GetConnection());    // opens the code table
//     if (dialog.exec() == QDialog::Accepted)
//         text = dialog.getDerdeBetalerRegelingen();   // "A, C"; "" for none
//
// The ticks are the user's choice only: nothing is written to the server.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QString>

#include <memory>

class TCustomQumoConnection;
class TDataSource;
class TIDList;
class TQumoClientDataSet;
class TQumoDBgrid;

class TDerdeBetalerRegelingenForm : public TQumoDlg
{
public:
    explicit TDerdeBetalerRegelingenForm(QWidget* parent = nullptr);
    // Owns: the list of ticked code ids the grid shows.
    ~TDerdeBetalerRegelingenForm() override;

    // Keeps the connection, connects the code table and opens it.
    void SetDataModule(const std::shared_ptr<TCustomQumoConnection>& connection);
    // The code of every ticked row in the table's order, joined by ", ".
    QString getDerdeBetalerRegelingen() const;

    TQumoClientDataSet* CDSDerdeBetaler() const { return FDerdeBetaler; }

private:
    std::unique_ptr<TIDList> FGekozen;
    TQumoClientDataSet* FDerdeBetaler = nullptr;
    TDataSource* DSDerdeBetaler = nullptr;
    TQumoDBgrid* GRDerdeBetaler = nullptr;
    TScreenData FData{this};
};
