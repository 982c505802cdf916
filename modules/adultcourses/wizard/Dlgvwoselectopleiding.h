#pragma once
// "Selecteer opleiding": which organised training variant of a class a
// class enrolment is for, when the class offers more than one.
//
//     TVWOSelectOpleidingForm dialog(this);
//     dialog.SLSelectOpleiding = &opleidingen;
//     dialog.fillOpleidingen();
//     const int cio = dialog.exec() == QDialog::Accepted ? dialog.CIOID() : -1;

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <memory>

class TDataSource;
class TOplObjectList;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOSelectOpleidingForm : public TQumoDlg
{
public:
    explicit TVWOSelectOpleidingForm(QWidget* parent = nullptr);

    // The caller's list, keyed by organised training variant id.
    const TOplObjectList* SLSelectOpleiding = nullptr;
    // One row per entry of SLSelectOpleiding, in the list's order.
    void fillOpleidingen();
    // The id of the row under the cursor; -1 without rows.
    int CIOID() const;

    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }

private:
    TQumoClientDataSet* FOpleidingen = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* GROpleidingen = nullptr;
    TScreenData FData{this};
};

// Asks for the training variant among several; the chosen id, -1 unless OK.
int KiesOpleiding(const TOplObjectList& opleidingen, QWidget* parent = nullptr);
