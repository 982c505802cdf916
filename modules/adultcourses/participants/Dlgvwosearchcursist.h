#pragma once
// The participant search before an enrolment ("Cursist zoeken"), which
// finds whether the person typed (or read from an identity card) is already
// a participant. The calling order is fixed:
//
//     TVWOSearchCursistForm dialog(this);
//     dialog.InitConnection(GetConnection());
//     dialog.SetVoorNaam(...); dialog.SetFamilieNaam(...); dialog.SetGeboorteDatum(...);
//     dialog.SetWeigertRR(...); dialog.SetRijksRegisterNr(typed.size() == 11 ? typed.toLongLong() : -1);
//     if (dialog.DoSearch() && dialog.ShowModal() == mrOk)
//         id = dialog.LeerlingID();      // > 0 an existing person, -1 a new one
//
// The candidates (provider "DSPVWOIWZoekCursistExact") are matched on the
// client: a national number found as a national or a bis number keeps only
// its rows and chooses "Bestaande cursist:"; an unknown number keeps only
// the persons without any number, of whom one with the same sound-alike
// names is chosen; without a number the sound-alike names or else the sort
// names choose a row, and all rows stay. The quick filter narrows within
// that base filter. Nothing is written.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QString>

#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCustomQumoConnection;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOSearchCursistForm : public TQumoDlg
{
public:
    // "Rijksregnr" is sent as null for these values.
    static constexpr qint64 GeenRijksregisterNr = -1;
    static constexpr qint64 OnbekendRijksregisterNr = 99999999999LL;

    explicit TVWOSearchCursistForm(QWidget* parent = nullptr);

    void InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection);

    const QString& VoorNaam() const { return FVoorNaam; }
    void SetVoorNaam(const QString& value) { FVoorNaam = value; }
    const QString& FamilieNaam() const { return FFamilieNaam; }
    void SetFamilieNaam(const QString& value) { FFamilieNaam = value; }
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(const QDate& value) { FGeboorteDatum = value; }
    qint64 RijksRegisterNr() const { return FRijksRegisterNr; }
    void SetRijksRegisterNr(qint64 value) { FRijksRegisterNr = value; }
    bool WeigertRR() const { return FWeigertRR; }
    void SetWeigertRR(bool value) { FWeigertRR = value; }
    // The chosen person; -1 for a new one or after cancel.
    int LeerlingID() const { return FLeerlingID; }

    // Fetches and matches the candidates; whether one is visible.
    bool DoSearch();
    // Shows the dialog modally: QDialog::Accepted after "&OK" or a double
    // click, QDialog::Rejected after "&Annuleren".
    int ShowModal();

    // What the matching left (for the caller and the tests).
    bool GevondenOpRijksregisterNr() const { return FGevondenOpRR; }
    const QString& BasisFilter() const { return FBasisFilter; }
    const QString& RijksregisterTekst() const { return FRRNR; }
    TQumoClientDataSet* CDSZoekCursist() const { return FZoekCursist; }
    TQumoClientDataSet* CDSVorigeCurricula() const { return FVorigeCurricula; }

    // The buttons' actions.
    void KiesNieuw();
    void ToonDetails();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MaybeFilterLL();
    void SetBestaand(bool checked);
    void ApplyFilter();
    void ZoekTekstGewijzigd();
    void UpdateButtons();
    void MaakKop();
    void Bevestig();
    void KiesRij();

    QString FVoorNaam;
    QString FFamilieNaam;
    QDate FGeboorteDatum;
    qint64 FRijksRegisterNr = GeenRijksregisterNr;
    bool FWeigertRR = false;
    int FLeerlingID = -1;

    QString FRRNR;
    QString FBasisFilter;
    QString FZoekTekst;
    bool FGevondenOpRR = false;

    QLabel* LBKop = nullptr;
    QRadioButton* RBNieuw = nullptr;
    QRadioButton* RBBestaand = nullptr;
    QButtonGroup* FKeuze = nullptr;
    TQumoDBgrid* GRCursisten = nullptr;
    QLineEdit* EDZoek = nullptr;
    QPushButton* BDetails = nullptr;
    QPushButton* BOK = nullptr;

    TQumoClientDataSet* FZoekCursist = nullptr;
    TDataSource* DSZoekCursist = nullptr;
    TQumoClientDataSet* FVorigeCurricula = nullptr;
    TDataSource* DSVorigeCurricula = nullptr;
    TScreenData FData{this};
};
