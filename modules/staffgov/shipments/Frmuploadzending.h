#pragma once
// A department shipment file that exists only on disk, read into the
// server: every line must be 210 characters, the header's institution
// number (characters 1-6) names the institution, characters 7-26 the
// reference. "&Lezen" takes a new document id, lets job 69 make the
// document of the chosen type ("DOCT") and stores the lines under it
// (EZ_VOLGNUMMER from 0 for the header). Reading the same file again makes
// a second document.

#include "widgets/Qumodbform.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TUploadZendingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TUploadZendingForm)
public:
    static constexpr int JobUploadZending = 69;
    static constexpr int LijnLengte = 210;

    explicit TUploadZendingForm(QWidget* parent = nullptr);
    ~TUploadZendingForm() override;

    // The lines of a shipment file as the memo shows them (Latin-1, line
    // ends "\r\n" or "\n"; a closing line end adds no line).
    static QStringList LeesLijnen(const QString& fileName);

    // "&Lezen": checks, stores the document and its lines.
    void Lezen();
    void UpdateActions();

    int ISID() const { return FISID; }
    int DocID() const { return FDocID; }
    const QString& Referentie() const { return Freferentie; }

    QLineEdit* EBestand() const { return FEBestand; }
    TQumoLookupEdit* LEType() const { return FLEType; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QPushButton* BLezen() const { return FBLezen; }
    QPlainTextEdit* MZending() const { return FMZending; }
    TQumoClientDataSet* CDSDoct() const { return FCDSDoct; }
    TQumoClientDataSet* CDSSelectInstelling() const { return FCDSSelectInstelling; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    QWidget* FindFirstControl() override;

private:
    void Kies();

    QString FFileName;
    bool FReadEnabled = false;
    int FISID = -1;
    int FDocID = -1;
    QString Freferentie;

    QLineEdit* FEBestand = nullptr;
    QToolButton* FSBBestand = nullptr;
    TQumoLookupEdit* FLEType = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QPushButton* FBLezen = nullptr;
    QPlainTextEdit* FMZending = nullptr;
    TQumoClientDataSet* FCDSDoct = nullptr;
    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoClientDataSet* FCDSTerugZending = nullptr;
};
