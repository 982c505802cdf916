#pragma once
// The exit dialog of career lines.
//
// "Uitstap wizard": an exit date ("Uitstap datum"), an exit reason
// ("Uitstapreden", a look-up on the list the caller gives) and the career
// lines that end on it, from the dialog's own curriculum definition. A line
// can be ticked only while from <= exit date <= to; a line that cannot is
// cleared, and the lines of the dialog's own class are ticked.
//
//     TVWOUitstapWizardForm dialog(this);
//     loopbaanScherm->FillCurricula(dialog.Curricula());
//     dialog.SetKlasID(vwkID);
//     dialog.Initialize(redenen);
//     if (dialog.exec() == QDialog::Accepted) ... dialog.GetChecked(i) ...

#include "Typesvwoclient.h"
#include "widgets/Qumodlg.h"

#include <QDate>

class QListWidget;
class QPushButton;
class TDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TVWOUitstapWizardForm : public TQumoDlg
{
public:
    explicit TVWOUitstapWizardForm(QWidget* parent = nullptr);

    TCurriculumDef& Curricula() { return FCurricula; }
    void SetKlasID(int klasID) { FKlasID = klasID; }
    // The reasons (P_ID, P_OMSCHRIJVING); the exit date becomes the work date.
    void Initialize(TDataSet* redenen);

    QDate GetDatum() const;
    void SetDatum(const QDate& datum);
    int GetRedenUitstap() const;
    bool GetChecked(int index) const;
    void SetChecked(int index, bool on);
    bool IsEnabled(int index) const;

    TQumoDBDateEdit* Datum() const { return FDatum; }
    TQumoLookupEdit* Reden() const { return FReden; }
    QListWidget* Lijst() const { return FLijst; }
    QPushButton* OK() const { return FOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void VulLijst();
    void ZetRijen();
    void UpdateOK();

    TCurriculumDef FCurricula;
    TQumoDBDateEdit* FDatum = nullptr;
    TQumoLookupEdit* FReden = nullptr;
    QListWidget* FLijst = nullptr;
    QPushButton* FOK = nullptr;
    int FKlasID = -1;
};
