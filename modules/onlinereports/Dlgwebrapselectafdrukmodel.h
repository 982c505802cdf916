#pragma once
// The print-model chooser of the web-report print screens, captioned
// "Selecteer een afdrukmodel": the print models of the dataset the caller
// gives (SetD), code ("Code") and description ("Afdrukmodel") first, every
// other field after them; "&OK" leaves the dataset on the chosen row,
// "&Annuleren" cancels.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

class QPushButton;
class TDataSet;
class TDataSource;
class TQumoDBgrid;

class TWebRapSelectAfdrukmodelDlg : public TQumoDlg
{
public:
    explicit TWebRapSelectAfdrukmodelDlg(QWidget* parent = nullptr);
    ~TWebRapSelectAfdrukmodelDlg() override;

    TDataSet* GetD() const { return FD; }
    void SetD(TDataSet* d);

    TQumoDBgrid* GModellen = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDataSet* FD = nullptr;
    // Declared last, so it goes first (widgets/Screendata.h).
    TScreenData FData{this};
    TDataSource* FSource = nullptr;
};
