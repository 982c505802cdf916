#pragma once
// "Selecteer een curriculum": a row picked from a list the caller owns (the
// curricula of a school enrolment, or under another caption the materials
// of a moment). The grid shows the caller's data source; "&OK" or a double
// click on a row accepts, and the caller reads the chosen row from its own
// dataset, whose cursor the grid moved.
//
//     TSelectCurriculumForm dialog(this);
//     dialog.SetCurricula(dsCurricula);
//     if (dialog.exec() == QDialog::Accepted)
//         use(cdsCurricula->FieldByName("CU_ID"));

#include "widgets/Qumodlg.h"

class TDataSource;
class TQumoDBgrid;

class TSelectCurriculumForm : public TQumoDlg
{
public:
    explicit TSelectCurriculumForm(QWidget* parent = nullptr);

    TDataSource* Curricula() const { return FCurricula; }
    void SetCurricula(TDataSource* source);
    TQumoDBgrid* Grid() const { return FGrid; }

private:
    TDataSource* FCurricula = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
