#pragma once
// "Selecteer evaluatiemodel": the evaluation model an evaluation sheet of a
// pupil's course is made from, chosen among the models of an institution
// in a school year.
//
//     TSelectEvaluatiemodelForm dialog(this);
//     dialog.Init(GetConnection(), Adminprefs::WerkJaarID(), isID);
//     if (dialog.exec() == QDialog::Accepted)
//         model = dialog.CDSSelectModellen()->FieldByName("DEM_ID")->AsInteger();
//
// OK is offered only while a model is chosen.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <memory>

class QLabel;
class QPushButton;
class TCustomQumoConnection;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

class TSelectEvaluatiemodelForm : public TQumoDlg
{
public:
    explicit TSelectEvaluatiemodelForm(QWidget* parent = nullptr);

    // The models of the institution in the school year, on the connection.
    void Init(const std::shared_ptr<TCustomQumoConnection>& connection, int sjID, int isID);

    // The models; after OK it stands on the chosen one.
    TQumoClientDataSet* CDSSelectModellen() const { return FModellen; }
    // The chosen model (DEM_ID), -1 for none.
    qint64 ModelID() const;

    TQumoCustomLookupEdit* LEModel = nullptr;
    QPushButton* BOK = nullptr;

private:
    void UpdateOK();

    TQumoClientDataSet* FModellen = nullptr;
    TScreenData FData{this};
};
