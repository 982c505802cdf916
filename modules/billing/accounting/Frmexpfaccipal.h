#pragma once
// The invoice export to the CIPAL/Mercurius financial package
// (TExpFacCIPALForm, "Extra|Export andere|Export CIPAL/Mercurius facturen
// gedetailleerd"): every invoice or credit note of one sales book and
// account period that job 213 lists, written as one "intelezenFacturen"
// XML file with the pupil or the parent as third party and a line per
// invoice line, or as a zip of their printed PDFs.

#include "accounting/Frmexpfacdocument.h"

#include <QMap>

class QXmlStreamWriter;

class TExpFacCIPALForm : public TExpFacDocumentForm
{
    QUMO_FORM_CLASS(TExpFacCIPALForm)
public:
    explicit TExpFacCIPALForm(QWidget* parent = nullptr);

    // The namespace of CIPAL's outgoing invoices.
    static QString Naamruimte();
    // The name=value items of a comma text (an item holding blanks in
    // double quotes, a quote doubled inside).
    static QMap<QString, QString> Kommatekst(const QString& text);

    void BExportClick() override;
    void CreateXML(const QString& fileName);

    bool Ouder = false;

    TExpKeuze* RGDebiteur = nullptr;
    // "NGB" or "BBC", kept in the settings; not shown.
    TExpKeuze* RGModus = nullptr;

protected:
    void QumoDBFormCreate() override;
    void QumoDBFormSaveSettings(TCustomIniFile& ini) override;
    void QumoDBFormRestoreSettings(TCustomIniFile& ini) override;

private:
    void VerbergComp();
    void CreateintelezenFacturen(QXmlStreamWriter& xml);
    void CreatefactuurInlezenDTO(QXmlStreamWriter& xml, const QString& rekeningperiode);
    void CreatefactuurInlezenDetailDTO(QXmlStreamWriter& xml, const QString& omschrijving, Currency aantal,
                                       Currency eenheidsBedrag, Currency bedrag);
    static void AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text);
};
