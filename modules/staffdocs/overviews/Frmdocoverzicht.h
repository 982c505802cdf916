#pragma once
// The lists of staff documents: the institutions whose documents are
// listed (TDocBrowseInstellingenForm), the documents of one institution
// (TDocumentenPerInstellingForm, under that list), the documents of one
// staff member (TDocPerPersoneelForm, under the staff lists) and the
// governing bodies (TDocBrowseIMForm, the list the allowances per
// governing body open under).
//
// Both document lists open the current document in the screen of its type
// ("Details", set on every scroll from Psdocforms::DocCodeToForm; a type
// without a screen offers none) and start the document wizard ("Nieuw
// document"): the list fixes the wizard's institution or staff member and
// reads its rows again after every document the wizard made, on that
// document.

#include "Frmbrowsebasis.h"
#include "Frmbrowseinstelling.h"
#include "widgets/Qumodbform.h"

#include <QString>

class QToolBar;
class TDataSource;
class TDocumentWizardForm;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoFilterBar;

class TDocBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDocBrowseInstellingenForm)
public:
    explicit TDocBrowseInstellingenForm(QWidget* parent = nullptr);
};

// What the two document lists share: the grid, the type filters, the
// "Details" link and the wizard's reload.
class TDocLijstForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSDocumenten = nullptr;
    TDataSource* DSDocumenten = nullptr;
    TQumoDBgrid* DBGDocumenten = nullptr;
    TQumoFilterBar* FilterBar = nullptr;

    // The class the "Details" link opens now; empty when none.
    QString DetailsClass() const;
    // After the wizard made a document: the rows again, on the new one.
    void NewDocument(TDocumentWizardForm& wizard);

protected:
    TDocLijstForm(QWidget* parent, const QString& providerName, const QString& keyParam);
    void InitDataModule() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    // The wizard was made from the link: fix what the list knows.
    virtual void PrepareWizard(TDocumentWizardForm& wizard) = 0;
    // The field the list moves to after a creation (PU_ID or DC_ID).
    virtual QString NewDocumentField() const = 0;
    QString KeyParam() const { return FKeyParam; }

private:
    void UpdateDetails();
    // A button per link, once the links are all there.
    void AddLinkButtons();
    QString FKeyParam;
    QToolBar* FLinkBar = nullptr;
};

class TDocumentenPerInstellingForm : public TDocLijstForm
{
    QUMO_FORM_CLASS(TDocumentenPerInstellingForm)
public:
    explicit TDocumentenPerInstellingForm(QWidget* parent = nullptr);

protected:
    void PrepareWizard(TDocumentWizardForm& wizard) override;
    QString NewDocumentField() const override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
};

class TDocPerPersoneelForm : public TDocLijstForm
{
    QUMO_FORM_CLASS(TDocPerPersoneelForm)
public:
    explicit TDocPerPersoneelForm(QWidget* parent = nullptr);

protected:
    void PrepareWizard(TDocumentWizardForm& wizard) override;
    QString NewDocumentField() const override;
};

class TDocBrowseIMForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TDocBrowseIMForm)
public:
    explicit TDocBrowseIMForm(QWidget* parent = nullptr);

protected:
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    QString FLastReport;
};

namespace Frmdocoverzicht {

// The selectable filters of the document lists: name and type code.
const QList<std::pair<QString, QString>>& TypeFilters();
// The module's shipped layout for a report file the report folder lacks.
QString ShippedReport(const QString& file);

} // namespace Frmdocoverzicht
