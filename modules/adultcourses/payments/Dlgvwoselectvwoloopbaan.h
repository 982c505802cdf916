#pragma once
// The career picker of the amounts due.
//
// "Selecteer een loopbaan": a choice of one career (or, with another
// caption, one material) from the rows the caller shows. The caller gives
// the data source (SetC) positioned where the choice starts; after OK the
// dataset's current row is the choice.
//
//     TVWOSelectVWOLoopbaanForm dialog(this);
//     dialog.SetC(loopbanen);
//     if (dialog.exec() == QDialog::Accepted) ... loopbanen->DataSet()->FieldByName("VL_ID") ...
//
// A double click on a row chooses it too.

#include "widgets/Qumodlg.h"

class TDataSource;
class TQumoDBgrid;

class TVWOSelectVWOLoopbaanForm : public TQumoDlg
{
public:
    explicit TVWOSelectVWOLoopbaanForm(QWidget* parent = nullptr);

    // The rows to choose from.
    void SetC(TDataSource* source);

    TQumoDBgrid* GRLoopbanen() const { return FGrid; }

private:
    void Kies();

    TQumoDBgrid* FGrid = nullptr;
    TDataSource* FSource = nullptr;
};
