#pragma once
// The certificates of a pupil over all his careers ("Overzicht
// studiebewijzen" of the pupil lists): the overview frame on the pupil,
// and its prints.

#include "widgets/Qumodbform.h"

class TLLOverzichtGetuigschriftenFrame;

class TLeerlingStudiebewijzenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingStudiebewijzenForm)
public:
    explicit TLeerlingStudiebewijzenForm(QWidget* parent = nullptr);
    ~TLeerlingStudiebewijzenForm() override;
    TLLOverzichtGetuigschriftenFrame* Frame() const { return FFrame; }
    // The signer's contact of the last certificate print (0 before any).
    int Ondertekenaar() const { return FOndertekenaar; }
    // The institution of the certificates: IS_ID of the list or its masters, -1 without one.
    qint64 InstellingID() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TLLOverzichtGetuigschriftenFrame* FFrame = nullptr;
    QString FReport;
    int FOndertekenaar = 0;
};
