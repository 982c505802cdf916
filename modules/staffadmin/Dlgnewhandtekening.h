#pragma once
// Adds or clears the picture of a staff member's signature. The picture
// is a PNG or JPEG file below 50 kb.
//
//     TNewHandtekeningForm dlg;
//     dlg.SetPSID(psID);
//     dlg.ShowModal();            // add
//     dlg.ClearHandtekening();    // or remove, without showing

#include "widgets/Qumodbform.h"

class QAction;
class QLabel;
class QLineEdit;
class TQumoClientDataSet;
class TDMQumo;

class TNewHandtekeningForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TNewHandtekeningForm)
public:
    // The largest file accepted, in bytes.
    static constexpr qint64 MaxBytes = 49999;

    explicit TNewHandtekeningForm(QWidget* parent = nullptr);
    // A PNG or JPEG file by its first bytes.
    static bool IsPngOrJpeg(const QByteArray& data);
    ~TNewHandtekeningForm() override;

    void SetDataModule(TDMQumo* dataModule) { FDataModule = dataModule; }
    void SetPSID(int psID) { FPSID = psID; }
    int PSID() const { return FPSID; }
    bool HandtekeningToegevoegd() const { return FHandtekeningToegevoegd; }

    // Takes the file (from the file edit); raises for a file that is too
    // large or no picture.
    void ChooseFile(const QString& fileName);
    // "Bewaar handtekening".
    void BewaarHandtekening();
    void ClearHandtekening();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OpenDataSet();
    TDMQumo* FDataModule = nullptr;
    int FPSID = -1;
    bool FHandtekeningToegevoegd = false;
    QByteArray FData;
    TQumoClientDataSet* FHandtekening = nullptr;
    QLineEdit* FBestand = nullptr;
    QLabel* FAfbeelding = nullptr;
    QAction* FBewaar = nullptr;
};
