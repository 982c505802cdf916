#pragma once
// The schools of the department's register and the school's external
// addresses. Both keep an e-mail address (checked when it changes; the
// mail action opens a new message to it), a web address (opened in the
// browser as typed, "http://" put in front of an address without a
// scheme) and phone numbers, rewritten to the normal form when the
// database asks for it.

#include "Frmofftabel.h"

class QAction;
class QLabel;

class TOffContactForm : public TOffTabelForm
{
public:
    QAction* AMail() const { return FMail; }
    QAction* AWeb() const { return FWeb; }
    // The address the web action opens now ("" when there is none).
    QString WebUrl() const;

protected:
    TOffContactForm(QWidget* parent, const TOffTabelDef& def, const char* emailVeld, const char* wwwVeld,
                    QStringList telefoonVelden);
    void InitDataModule() override;
    void TabelGeopend() override;
    void TabelGescrold() override;
    // The record actions' toolbar with the mail and web actions.
    void VoegActiesToe();

private:
    void Volg();

    QString FEmailVeld;
    QString FWwwVeld;
    QStringList FTelefoonVelden;
    QAction* FMail = nullptr;
    QAction* FWeb = nullptr;
    bool FDoFormatTel = false;
    bool FFormatteren = false;
};

class TScholenForm : public TOffContactForm
{
    QUMO_FORM_CLASS(TScholenForm)
public:
    explicit TScholenForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FGemeenten = nullptr;
    TQumoClientDataSet* FGemeenschappen = nullptr;
    TQumoClientDataSet* FInrichtendeMachten = nullptr;
    TQumoParamClientDataset* FHoofdstructuren = nullptr;
};

class TExterneAdressenForm : public TOffContactForm
{
    QUMO_FORM_CLASS(TExterneAdressenForm)
public:
    explicit TExterneAdressenForm(QWidget* parent = nullptr);

    // The label of a free field (tag 1 to 3) or free parameter (tag -1 to
    // -3); nullptr for another tag.
    QLabel* VrijLabel(int tag) const;

protected:
    void InitDataModule() override;

private:
    void ToonVrijeLabels();

    TQumoClientDataSet* FGemeenten = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
    TQumoParamClientDataset* FCaptions = nullptr;
    QWidget* FVrijVeldLabel = nullptr;
};
