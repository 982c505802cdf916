#pragma once
// The invoicing-run export to the Cevi financial package (TExpFacCeviForm,
// "Extra|Export andere|Export Cevi facturen gedetailleerd"): the ticked
// invoices or credit notes of one sales book and account period, all dated
// in one calendar year, written as one "facturatieRun" XML file with per
// document its debtor, optionally the fiscal payer, and its lines.

#include "accounting/Frmexpfaclijst.h"

class QPlainTextEdit;

class TExpFacCeviForm : public TExpFacLijstForm
{
    QUMO_FORM_CLASS(TExpFacCeviForm)
public:
    explicit TExpFacCeviForm(QWidget* parent = nullptr);

    void MaakExportBestand() override;
    bool CheckBenamingBoekhouding();
    bool CheckKalenderjaarDocumenten(qint64 detailboekId);
    QString GetBestandsnaam(const QString& identificatie);
    void ClearAndHideMemo();
    void CreateXML(const QString& fileName);
    void ShowCreateXMLResultMessage(const QString& fileName);

    int gTel = 0;
    int gLijnTel = 0;
    QString gIdentificatie;

    QLineEdit* EInterface = nullptr;
    TExpKeuze* RGDebiteur = nullptr;
    QPlainTextEdit* MMemo = nullptr;
    TQumoClientDataSet* CDSJaren = nullptr;

protected:
    void QumoDBFormCreate() override;
    void QumoDBFormSaveSettings(TCustomIniFile& ini) override;
    void QumoDBFormRestoreSettings(TCustomIniFile& ini) override;

private:
    struct TLijn
    {
        QString Rubriek, Omschrijving;
        Currency Aantal, Prijs, Totaal;
    };
    TLijn HuidigeLijn() const;
    void CreateFacturatieRun(QXmlStreamWriter& xml);
    void CreateFactuur(QXmlStreamWriter& xml);
    void CreateKlant(QXmlStreamWriter& xml);
    void CreateBetaler(QXmlStreamWriter& xml);
    void CreateFactuurLijn(QXmlStreamWriter& xml, const TLijn& lijn, bool placeholder);
};
