#pragma once
// The export to Exact Online (TExpFacExactForm, "Extra|Export
// andere|Export Exact Online"): the ticked invoices or credit notes of one
// sales book and account period written as two eExact XML files, the sales
// transactions ("VERKOPEN_...", a transaction per document and a line per
// invoice line) and the customers they book on ("KLANTEN_...", loaded
// first).

#include "accounting/Frmexpfaclijst.h"

class TExpFacExactForm : public TExpFacLijstForm
{
    QUMO_FORM_CLASS(TExpFacExactForm)
public:
    explicit TExpFacExactForm(QWidget* parent = nullptr);

    // The standard XML Schema instance namespace.
    static QString SchemaInstantie();

    void MaakExportBestand() override;
    QString GetBestandsnaam(const QString& naamdeel) const;
    void CreateXML1(const QString& fileName);
    void CreateXML2(const QString& fileName);

    int gTelDocumenten = 0;
    int gTelBoekingen = 0;
    int gLijnTel = 0;
    QString gIdentificatie;

protected:
    void QumoDBFormCreate() override;

private:
    void StartRoot(QXmlStreamWriter& xml);
    void CreateTransactieLijn(QXmlStreamWriter& xml, const QString& jaar, const QString& maand,
                              const QString& kostenplaats);
};
