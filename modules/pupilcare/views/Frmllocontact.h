#pragma once
// The contact view of a pupil ("LLvolg Contactgegevens"): the pupil's
// addresses with their phone numbers and e-mail addresses, read only, and
// the pupil's mobile, e-mail and emergency number with the parents' e-mail
// addresses, of which only the parents' addresses and the three preferred
// e-mail flags (LL_FLAGS bit 24 the pupil's, 25 the father's, 26 the
// mother's) are changed here, with their own "Bewaren" and "Annuleren".
// Every e-mail address has a mail button, enabled while the text is a
// valid address; it opens the address alone (no headers) in the mail
// program.

#include "Frallobase.h"

class QAction;
class QLineEdit;
class TDataSource;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TLLOContactFrame : public TLLOBaseFrame
{
public:
    TLLOContactFrame(TQumoDBForm* form, QWidget* parent);

    TQumoClientDataSet* CDSLLOContactData() const { return FAdressen; }
    TDataSource* DSLLOContactData() const { return FDSAdressen; }
    TQumoClientDataSet* CDSLeerlingDataExtra() const { return FExtra; }
    TDataSource* DSLeerlingDataExtra() const { return FDSExtra; }
    TQumoParamClientDataset* CDSPLAA() const { return FPLAA; }

    // Saves or drops the changed parents' e-mail addresses and flags.
    void BewaarExtra();
    void AnnuleerExtra();
    bool ExtraGewijzigd() const;

private:
    // A mail button beside the editor: enabled while its text is an address.
    QAction* MailKnop(QWidget* parent, QLineEdit* editor, const QString& naam);

    TQumoClientDataSet* FAdressen;
    TDataSource* FDSAdressen;
    TQumoClientDataSet* FExtra;
    TDataSource* FDSExtra;
    TQumoParamClientDataset* FPLAA;
};

class TLLOContactForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOContactForm)
public:
    explicit TLLOContactForm(QWidget* parent = nullptr);

    TLLOContactFrame* Frame() const { return FFrame; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void DiscardChanges() override;

private:
    TLLOContactFrame* FFrame;
    TField* FMasterSCID = nullptr;
};
