#pragma once
// Picks fixed texts of an institution: the user selects one or more texts
// and gets their descriptions joined, in the order he selected them, with
// the separator of the box "S&cheidingstekens" (one blank at first).
//
//     QString tekst = SelectISTekst(isID, QStringLiteral("RAPP"), DMQumo());
//
// Cancel gives an empty text. The list is the session's cached copy; the
// refresh key (F5, or Ctrl+R) reads it from the server again.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TDMQumo;
class TGridSelection;
class TQumoCachedClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TSelectISTekstForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelectISTekstForm)
public:
    explicit TSelectISTekstForm(QWidget* parent = nullptr);
    ~TSelectISTekstForm() override;

    // Sets "IS_ID" and "Type" and opens the list.
    void OpenTeksten(int isID, const QString& type);

    TQumoCachedClientDataSet* CDSTeksten() const { return FTeksten.get(); }
    TQumoDBgrid* DBGTeksten() const { return FGrid; }
    TGridSelection& Selection() const { return *FSelection; }
    QLineEdit* EDScheidingstekens() const { return FScheiding; }
    QPushButton* BSelecteer() const { return FSelecteer; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

    // The joined descriptions of the selected rows (built by "&Selecteer").
    QString BuildText() const;
    const QString& Resultaat() const { return FResultaat; }

protected:
    void InitDataModule() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<TQumoCachedClientDataSet> FTeksten;
    TQumoDBgrid* FGrid = nullptr;
    TGridSelection* FSelection = nullptr;
    QLineEdit* FScheiding = nullptr;
    QPushButton* FSelecteer = nullptr;
    QPushButton* FAnnuleren = nullptr;
    QString FResultaat;
};

// The texts chosen, joined; empty on cancel.
BASESCREENS_EXPORT QString SelectISTekst(int isID, const QString& type, TDMQumo* dataModule);
