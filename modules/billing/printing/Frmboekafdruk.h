#pragma once
// The base of the prints chosen on one book of the browse they open under
// (TPrintDocCSCForm, TPrintLevForm and their mail screens): the folder's
// dossier, the texts and the account periods of the book's main group, the
// book with its description and attributes, the additional text, the school
// year that narrows the account periods, and the year and month edits that
// take digits only. The screens add their own choices and the job that
// prepares their rows.

#include "Boekafdruk.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

class QFormLayout;
class QLabel;
class QLineEdit;
class TCustomIniFile;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TBoekAfdrukForm : public TQumoDBForm
{
public:
    qint64 DetailboekId() const { return FDetailboekId; }
    const QString& TypeDetailboekWaarde() const { return FBoek.TypeDetailboek; }
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }

    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;

    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    TQumoLookupEdit* LUMededeling = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QLabel* LBRekeningperiode = nullptr;
    QLineEdit* EDJaarVan = nullptr;
    QLineEdit* EDMaandVan = nullptr;
    QLineEdit* EDJaarTot = nullptr;
    QLineEdit* EDMaandTot = nullptr;

protected:
    // With `eigenPagina` the choice is laid out on a page of its own
    // (FSelectie) that a derived screen places. The dossier, texts and
    // account periods are made here, in that order.
    TBoekAfdrukForm(QWidget* parent, bool eigenPagina);

    // The page the choice is laid out on: FSelectie or the screen.
    QWidget* Pagina();
    // The rows of the choice, their controls made on `ouder`.
    void VoegDetailboekToe(QWidget* ouder, QFormLayout* form);
    void VoegMededelingToe(QWidget* ouder, QFormLayout* form);
    void VoegSchooljaarToe(QWidget* ouder, QFormLayout* form);
    void VoegRekeningperiodeToe(QWidget* ouder, QFormLayout* form);
    // The year and month edits; they take digits and backspace only.
    void MaakJaarMaand(QWidget* ouder);
    // The year and month edits in the screen's settings section, and read
    // back from it with the defaults given.
    void SchrijfJaarMaand(TCustomIniFile& ini, const QString& section) const;
    void LeesJaarMaand(TCustomIniFile& ini, const QString& section, const QString& jaarVan, const QString& maandVan,
                       const QString& jaarTot, const QString& maandTot);

    // The book list of the browse, and the rows that follow its main group
    // (the texts and account periods, and `volger` when given).
    void HangAanBoeken(TDataSource* master, TQumoClientDataSet* volger = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The report file as chosen, or the one shipped with the program.
    QString RapportBestand(const QString& bestand) const;

    void CDetailboekChange();
    void ESchooljaarChange();
    QString BoekVeld(const char* field) const;
    // The attributes of the book chosen now, read when the choice changes.
    virtual void LeesBoekAttributen();
    // After every change of the chosen book.
    virtual void NaBoekKeuze() {}
    virtual void DetailBoekenAfterOpen(TDataSet& dataSet) = 0;

    QWidget* FSelectie = nullptr;
    qint64 FDetailboekId = -1;
    int FJobId = -1;
    QVariantList FJobData;
    TDataSource* FDSMainGroup = nullptr;
    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};

    // The book attributes, read when the chosen book changes.
    Boekafdruk::TBoek FBoek;
};
