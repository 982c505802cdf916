#pragma once
// The identifications of the delivery book chosen in the book list above
// (Frmoidenlevdbk.h): pupils, staff members or course participants, from
// the provider of the book's kind of identifications, the dossier's use of
// target groups and quick entry; the pupils of the work date unless
// "Leerlingen op werkdatum" is "Nee". Its link "Leveringen" opens the
// deliveries of the current identification (Frmidenlevsc.h).

#include "widgets/Qumodbform.h"

#include "db/Db.h"

class QComboBox;
class QLabel;
class QShowEvent;
class TQumoClientDataSet;
class TQumoDBgrid;

class ToIdenLevSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToIdenLevSCForm)
public:
    explicit ToIdenLevSCForm(QWidget* parent = nullptr);

    // Quick entry, handed by the book list: hides the address columns.
    void SetSnelingave(bool value) { FSnelingave = value; }
    bool Snelingave() const { return FSnelingave; }
    // The book's kind of identifications the list was last read for.
    const QString& TypeIden() const { return FSavTypeIden; }
    // The client filter of the pupils enrolled on the work date.
    const QString& InschrijvingFilter() const { return FFilter; }
    // Reads the identifications of the current book again.
    void LaadIdentificaties();

    TQumoClientDataSet* CDSIdentificaties = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoDBgrid* GRIdentificaties = nullptr;
    QLabel* LBWerkdatum = nullptr;
    QComboBox* CBWerkdatum = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    // Saved deliveries change no identification: the list stays on its row.
    void DetailApplied(TQumoDBForm& detail) override;

private:
    QString DossierVeld(const char* field);
    void ZetFilter();

    bool FSnelingave = false;
    bool FGetoond = false;
    QString FSavTypeIden;
    qint64 FSavTargetGroupI = -1;
    qint64 FSavBoekId = -2;
    qint64 FSchooljaarId = -1;
    QString FFilter;
    TDataSourceWatch FBoekWatch;
};
