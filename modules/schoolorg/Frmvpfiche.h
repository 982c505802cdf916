#pragma once
// The establishment locations of an institution: address, Zerozu and
// Discimus numbers, the house of Dutch, free fields and flags named by the
// institution's caption tables, contact data, logo and stamp.

#include "widgets/Qumodbform.h"

class QPushButton;
class QTabWidget;
class TDataSource;
class TFrameImageDB;
class TQumoDBComboBox;
class TQumoClientDataSet;

class TVPFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVPFicheForm)
public:
    explicit TVPFicheForm(QWidget* parent = nullptr);
    ~TVPFicheForm() override;

    TQumoClientDataSet* CDSVPFiche = nullptr;

    // Copies the institution's address, phone, fax, e-mail and web site.
    void BInstellingsgegevensClick();
    // The captions of the free fields and flags, read again.
    void BRefreshCaptionsClick();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void CDSVPFicheBeforePost(TDataSet& dataSet);
    void ApplyCaptions();
    void TabChanged();

    TDataSource* DSVPFiche = nullptr;
    TDataSource* FInstelling = nullptr;
    TQumoClientDataSet* CDSISData = nullptr;
    TQumoClientDataSet* CDSMngiContact = nullptr;
    TQumoClientDataSet* CDSHVN = nullptr;
    TQumoClientDataSet* CDSDavinci = nullptr;
    TQumoClientDataSet* CDSVPFVC = nullptr;
    TQumoClientDataSet* CDSVPVVC = nullptr;
    TQumoClientDataSet* CDSVrijParam1 = nullptr;
    TQumoClientDataSet* CDSVrijParam2 = nullptr;
    QTabWidget* PCVP = nullptr;
    QWidget* TSAndere = nullptr;
    QWidget* TSLogo = nullptr;
    QWidget* TSStempel = nullptr;
    TFrameImageDB* FLogo = nullptr;
    TFrameImageDB* FStempel = nullptr;
    TQumoDBComboBox* CBHVN = nullptr;
    QPushButton* BInstellingsgegevens = nullptr;
    QPushButton* BRefreshCaptions = nullptr;
};
