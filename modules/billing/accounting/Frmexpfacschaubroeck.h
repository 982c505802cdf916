#pragma once
// The claims export to the Schaubroeck financial package
// (TExpFacSchaubroeckForm, "Extra|Export andere|Export Alfa Schaubroeck
// facturen gedetailleerd"): the invoices or credit notes of one sales book
// and account period that job 213 lists, of which the user ticks those to
// export, written as one "vordering_import" XML file (a claim per document
// with its customer and, for invoices, a claim line per invoice line) or as
// a zip holding the printed invoice of every ticked document as a PDF.

#include "accounting/Expfaclijstdeel.h"
#include "accounting/Frmexpfacdocument.h"

#include <QSet>

class QXmlStreamWriter;
class TQumoDBgrid;

class TExpFacSchaubroeckForm : public TExpFacLijstDeel<TExpFacDocumentForm>
{
    QUMO_FORM_CLASS(TExpFacSchaubroeckForm)
public:
    explicit TExpFacSchaubroeckForm(QWidget* parent = nullptr);

    // The namespace of the claims file, version 0100.
    static QString Naamruimte();
    // The 12 digits of a structured message as "+++123/4567/89012+++".
    static QString Ogm(const QString& digits);
    // A national number of 11 digits as 85.07.30-033.61.
    static QString Rijksregister(const QString& number);

    void BExportClick() override;
    void Exporteer();
    void CreateXML(const QString& fileName);


protected:
    void QumoDBFormCreate() override;
    void NaBoekKeuze() override;

private:
    void CreateVordering_import(QXmlStreamWriter& xml);
    void CreateVordering(QXmlStreamWriter& xml);
    void CreateKlant(QXmlStreamWriter& xml);
    void CreateVordering_detail(QXmlStreamWriter& xml, bool analytisch);
    void CreateAnalytische_codes(QXmlStreamWriter& xml);
    static void AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text);

    QSet<qint64> FGeselecteerd;
};
