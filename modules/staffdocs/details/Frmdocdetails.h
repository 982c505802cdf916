#pragma once
// The detail screens of a staff member's typed document. The wizard (and
// the overviews) open one by class name with the document's ids; the
// screen then reads the document's header ("DSPDocDetailHoofding", by
// PU_ID: staff member, institution or school community, date) and shows it
// read-only at the top, and reads its own rows of the document with the
// same PU_ID.
//
// TDocDetailsForm is the base: each member names its dataset (its main
// data source, whose PU_ID the caller fills) and lays out its fields. A
// document whose header is missing closes the screen with "Het gevraagde
// document werd niet gevonden in de database". Members add no rows of
// their own document.
//
// TRVAC131AForm: the C131A with its three assignments.
// TRVAC131BForm: the C131B with its month, three assignments and a text per
// day of the month.
// TDocDetailsC4Form: the C4 and its assignments (the only rows added
// here); it prints one form per three assignments.
// TDienstattestForm: the service certificate and its periods (the only
// rows added here); a period's days follow its end date; the column
// "Instelling" shows for a school community's certificate.
// TRVAC61Form, TRVAC61SVForm: the C61 and C61 SV; the durations are kept
// in minutes per week and edited as hours and minutes.

#include "Docdetailrules.h"
#include "Psdocsignparent.h"
#include "widgets/Qumodbform.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QPushButton;
class TQumoLookupEdit;
class TDataSet;
class TQumoDBgrid;
class QGridLayout;
class QVBoxLayout;
class TDataSource;
class TQumoClientDataSet;

class TDocDetailsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDocDetailsForm)
public:
    explicit TDocDetailsForm(QWidget* parent = nullptr);
    ~TDocDetailsForm() override;

    // Reads the header and the member's rows for the PU_ID of the main
    // dataset (or of the master's row). Raises the not-found message and
    // closes the screen when the header is missing (unless the member
    // works without it).
    void OpenDocument();
    qint64 PuID() const { return FPuID; }
    // The member's own rows: its main data source; opened with PU_ID.
    TQumoClientDataSet* MemberDataSet() const { return FMember; }

    TQumoClientDataSet* CDSHoofding = nullptr;
    TDataSource* DSHoofding = nullptr;
    QLineEdit* EDInstelling = nullptr;
    QLineEdit* EDPersoneel = nullptr;
    QLineEdit* EDDatum = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    // The module's shipped layouts serve where the report folder has none.
    QString GetReportFileName(const QString& reportName) override;
    // Every print gets the document's PU_ID.
    void DoOnGetPrintParams(QStringList& params) override;
    // The layouts print from the header too.
    QList<TDataSet*> ExtraReportDataSets() const override;
    // The member's own rows: its main data source; opened with PU_ID.
    void SetMemberDataSet(TQumoClientDataSet* dataSet);
    TDataSource* MemberSource() const { return FMemberSource; }
    // After the member's rows opened.
    virtual void MemberOpened() {}
    // False for a member that edits its rows without its header.
    virtual bool NeedsHeader() const { return true; }
    // While the header itself is being deleted.
    bool HoofdingWordtVerwijderd() const { return FHoofdingWeg; }
    // The layout below the header panel.
    QVBoxLayout* Body() const { return FBody; }
    // A labelled editor on a field of the member's rows.
    QWidget* AddFieldEditor(QGridLayout* grid, int row, int column, const QString& field,
                            const QString& caption, bool date = false);
    // The fields of the three assignments of a form, one column each from
    // `row` on: field names are the prefix with 1, 2 or 3 appended.
    struct TOpdrachtVeld
    {
        const char* Prefix;
        const char* Caption;
        bool Date;
    };
    // The rows of a detail dataset (the only rows the screens add): a grid
    // with "Nieuwe <noun>", "<Noun> bewaren" and "<Noun> verwijderen".
    struct TDetailRijen
    {
        TQumoDBgrid* Grid = nullptr;
        QPushButton* Nieuw = nullptr;
        QPushButton* Bewaren = nullptr;
        QPushButton* Verwijderen = nullptr;
    };
    TDetailRijen AddDetailRijen(QVBoxLayout* layout, TQumoClientDataSet* dataSet, TDataSource* source,
                                const char* noun, const char* gridName, std::function<void()> nieuw);
    int AddOpdrachten(QGridLayout* grid, int row, std::initializer_list<TOpdrachtVeld> fields);

    // --- digital signing (the C4 and the agreements): the members that
    // sign implement IQumoDocSignParent with these.
    // The signing document type of a report; empty: not signable.
    virtual QString SignType(const QString& reportName) const
    {
        (void)reportName;
        return QString();
    }
    // The report being printed or signed.
    const QString& SignRapport() const { return FSignRapport; }
    void SetSignRapport(const QString& reportName) { FSignRapport = reportName; }
    // Raises "Interne fout: CurrentReportDef not assigned" without a
    // report; else its sign type.
    QString SignTypeOrRaise(const QString& reportDefinition);
    // The id of the sign type in the document-type code table ("DSDT").
    int SignTypeID();
    // The agreement description of the header.
    QString HeaderPackageName();
    // The header's field (the institution or community "ID").
    TField* HeaderField(const char* name) const;

private:
    bool FHoofdingWeg = false;
    QString FSignRapport;
    TQumoClientDataSet* FMember = nullptr;
    TDataSource* FMemberSource = nullptr;
    QVBoxLayout* FBody = nullptr;
    qint64 FPuID = -1;
};

class TRVAC131AForm : public TDocDetailsForm
{
    QUMO_FORM_CLASS(TRVAC131AForm)
public:
    explicit TRVAC131AForm(QWidget* parent = nullptr);
    ~TRVAC131AForm() override;
    TQumoClientDataSet* CDSRVA = nullptr;
};

class TRVAC131BForm : public TDocDetailsForm
{
    QUMO_FORM_CLASS(TRVAC131BForm)
public:
    explicit TRVAC131BForm(QWidget* parent = nullptr);
    ~TRVAC131BForm() override;
    TQumoClientDataSet* CDSRVB = nullptr;
};

class TDienstattestForm : public TDocDetailsForm
{
    QUMO_FORM_CLASS(TDienstattestForm)
public:
    explicit TDienstattestForm(QWidget* parent = nullptr);
    ~TDienstattestForm() override;
    TQumoClientDataSet* CDSDA = nullptr;
    TQumoClientDataSet* CDSDAD = nullptr;
    TDataSource* DSDAD = nullptr;
    TQumoDBgrid* GRPeriodes = nullptr;

protected:
    QString GetReportFileName(const QString& reportName) override;

public:
    QPushButton* BNieuwePeriode = nullptr;
    QPushButton* BBewaarPeriode = nullptr;
    QPushButton* BVerwijderPeriode = nullptr;

protected:
    void MemberOpened() override;
};

class TDocDetailsC4Form : public TDocDetailsForm, public TPsDocSignParent
{
    QUMO_FORM_CLASS(TDocDetailsC4Form)
public:
    explicit TDocDetailsC4Form(QWidget* parent = nullptr);
    ~TDocDetailsC4Form() override;
    TQumoClientDataSet* CDSRV4 = nullptr;
    TQumoClientDataSet* CDSRV4D = nullptr;
    TDataSource* DSRV4D = nullptr;
    TQumoDBgrid* GROpdrachten = nullptr;
    QPushButton* BNieuweOpdracht = nullptr;
    QPushButton* BBewaarOpdracht = nullptr;
    QPushButton* BVerwijderOpdracht = nullptr;
    QWidget* EDIngehoudenVan = nullptr;
    QWidget* EDIngehoudenTot = nullptr;
    QWidget* EDTermijnOmschrijving = nullptr;
    int FormulierTeller() const { return FFormulieren.Teller(); }
    // The signer: the mandated persons and directors of the institution
    // who are staff ("Ondertekenaar").
    TQumoClientDataSet* CDSOndertekenaars = nullptr;
    TQumoLookupEdit* LUOndertekenaar = nullptr;

    // IQumoDocSignParent
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;
    bool HasSigningDocs() const override { return true; }

protected:
    QString SignType(const QString& reportName) const override;
    void MemberOpened() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void UpdateOpdracht();
    void UpdateTermijn();
    Docdetailrules::TC4Formulieren FFormulieren;
};

class TRVAC61Form : public TDocDetailsForm
{
    QUMO_FORM_CLASS(TRVAC61Form)
public:
    explicit TRVAC61Form(QWidget* parent = nullptr);
    ~TRVAC61Form() override;
    TQumoClientDataSet* CDSRV6 = nullptr;
    // Hours and minutes of the three durations.
    QLineEdit* UurVoltijdsAmbt = nullptr;
    QLineEdit* MinVoltijdsAmbt = nullptr;
    QLineEdit* UurOpdracht = nullptr;
    QLineEdit* MinOpdracht = nullptr;
    QLineEdit* Uuronderbreking = nullptr;
    QLineEdit* MinOnderbreking = nullptr;

protected:
    // The C61 SV is this screen with its own caption and report.
    TRVAC61Form(QWidget* parent, const char* caption, const char* report, const char* file);
    void MemberOpened() override;
    bool NeedsHeader() const override { return false; }

private:
    void ToonDuren();
    void BewaarDuren(TDataSet& dataSet);
};

class TRVAC61SVForm : public TRVAC61Form
{
    QUMO_FORM_CLASS(TRVAC61SVForm)
public:
    explicit TRVAC61SVForm(QWidget* parent = nullptr);
    ~TRVAC61SVForm() override;
};
