#pragma once
// The export of the open invoices and credit notes as opening entries for
// the accounting package (TExpOpenstaandeForm, "Extra|Export
// Tallix|Openstaande"), under the browse of the sales invoice and
// credit-note books (ToDetailboekSelExpOpenstaandeForm): "Documenten.csv"
// with a customer and a counter booking per open document,
// "DocumentenZonderRR.csv" for the documents whose customer has no national
// number when customers are matched on it, and "Iden.csv" with one line per
// customer, to be imported first. The choices are kept in the section
// "Export openstaande".

#include "books/Frmodetailboek.h"
#include "widgets/Qumodbform.h"

#include "rtl/Currency.h"

#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QFile;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoLookupEdit;

class ToDetailboekSelExpOpenstaandeForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelExpOpenstaandeForm)
public:
    explicit ToDetailboekSelExpOpenstaandeForm(QWidget* parent = nullptr);
};

class TExpOpenstaandeForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TExpOpenstaandeForm)
public:
    explicit TExpOpenstaandeForm(QWidget* parent = nullptr);

    // "E&xport".
    void Exporteer();
    int AantalDocumenten() const { return FAantalDocumenten; }
    int AantalBoekingen() const { return FAantalBoekingen; }

    TQumoClientDataSet* CDSExport = nullptr;
    QTabWidget* PCMain = nullptr;
    QLineEdit* EJaarVan = nullptr;
    QLineEdit* EMaandVan = nullptr;
    QLineEdit* EJaarTot = nullptr;
    QLineEdit* EMaandTot = nullptr;
    TQumoLookupEdit* SEDetailboek = nullptr;
    QComboBox* CScheidingsteken = nullptr;
    QLineEdit* EDirectory = nullptr;
    QPushButton* BDirectory = nullptr;
    QComboBox* CTest = nullptr;
    QLineEdit* EJaar = nullptr;
    QLineEdit* EMaand = nullptr;
    QLineEdit* EKlantenrekening = nullptr;
    QLineEdit* EWachtrekening = nullptr;
    QLineEdit* EDagboekFactuur = nullptr;
    QLineEdit* EDagboekCreditnota = nullptr;
    QComboBox* cHernummering = nullptr;
    QPushButton* BExport = nullptr;
    QPlainTextEdit* MMeldingen = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    struct TKlant
    {
        QString Code, Soort, Rijksregister, Naam, Voornaam, Straat, Nummer, Bus, Postcode, Gemeente, Land, Telefoon,
            Email, Geboortedatum;
    };

    bool Controleer();
    void ExporteerDocumenten(QFile& documenten, QFile& zonderRR);
    void ExporteerKlanten(QFile& iden);
    void VerzamelKlant(TDataSet& rij);
    QString Bedrag(const Currency& value) const;
    // The field appended with its separator, raw or cleaned.
    void Veld(QString& line, const QString& value) const;
    void Zuiver(QString& line, const QString& value) const;
    void Meld(const QString& line);

    QString FScheidingsteken;
    QList<TKlant> FKlanten;
    QHash<QString, int> FKlantIndex;
    int FAantalDocumenten = 0;
    int FAantalBoekingen = 0;
    bool FZonderRR = false;
    bool FGetoond = false;
};
