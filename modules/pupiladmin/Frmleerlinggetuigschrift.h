#pragma once
// The certificates tab of a career line ("LL Steekkaart Loopbaan
// Studiebewijzen"): the certificate frame on the career of the career tab,
// and its prints. A certificate offered for digital signing is not edited
// here.

#include "widgets/Qumodbform.h"

class TLLGetuigschriftFrame;

class TLeerlingGetuigschriftForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingGetuigschriftForm)
public:
    explicit TLeerlingGetuigschriftForm(QWidget* parent = nullptr);
    ~TLeerlingGetuigschriftForm() override;
    TLLGetuigschriftFrame* Frame() const { return FFrame; }
    int Ondertekenaar() const { return FOndertekenaar; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    int ISID() const;

    TLLGetuigschriftFrame* FFrame = nullptr;
    int FOndertekenaar = 0;
    QString FReport;
    bool FAfdrukkenGeweigerd = false;
};

class TSearchLeerlingGetuigschriftForm : public TLeerlingGetuigschriftForm
{
    QUMO_FORM_CLASS(TSearchLeerlingGetuigschriftForm)
public:
    explicit TSearchLeerlingGetuigschriftForm(QWidget* parent = nullptr);
};
