#pragma once
// The former list of pupils, without menu entry: one row per pupil with
// the class of the current career line and the official address, read from
// the provider
// DSPLeerlingen. From the current pupil the department's pupil register can
// be consulted live, also for a boarding school, and the pupil's photo
// copied from the photo cabinet into the photo folder or back; the list
// finds a pupil by name, goes to a brother or sister and opens the pupil's
// VT status.

#include "widgets/Qumodbform.h"

class QAction;
class TDataSource;
class TLeerlingFotoManager;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoForm;

class TLeerlingBrowseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingBrowseForm)
public:
    explicit TLeerlingBrowseForm(QWidget* parent = nullptr);

    TQumoClientDataSet& CDSLeerlingen() const { return *FLeerlingen; }
    TQumoDBgrid* GRLeerlingen() const { return FGrid; }

    // Finds a pupil (TZoekLeerlingForm) and goes to him in the list.
    void AZoekLeerlingExecute();
    // The current pupil's brothers and sisters (TOvernameBroerZusForm);
    // the one chosen becomes the current pupil.
    void ABroerZusExecute();
    // Opens the identity cards read for the current pupil.
    void ADetailsEIDExecute();
    // Opens the live consultation of the pupil register for the current
    // pupil (the boarding-school one with `internaat`), modal.
    void DiscimusLiveRaadplegen(bool internaat);
    // The current pupil's national register number when it is valid.
    QString CurrentINSZ() const;
    // The current pupil's photo from the photo cabinet into the photo
    // folder, or from the folder into the cabinet; the user is told how it
    // went.
    void ADownloadFotoExecute();
    void AUploadFotoExecute();
    TLeerlingFotoManager* FotoMgr() const { return FFotoMgr; }
    // Opens the current pupil's Office 365 account: the management variant
    // for users who may open it.
    TQumoForm* AOffice365Execute();

protected:
    void InitDataModule() override;

private:
    // The pupil's calls to the department's pupil register.
    void ADiscimusCommunicatieExecute();
    // The photo actions: the cabinet is there, a pupil with a photo file
    // name is current and the user has the right.
    void UpdateFotoActions();

    TQumoClientDataSet* FLeerlingen = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TLeerlingFotoManager* FFotoMgr = nullptr;
    QAction* FADownloadFoto = nullptr;
    QAction* FAUploadFoto = nullptr;
};
