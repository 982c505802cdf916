#pragma once
// The contexts in which a pupil obtained a professional qualification. The
// certificate keeps them as one text, the descriptions joined with ", ";
// SetContexten marks the contexts of such a text (also those whose
// description itself holds ", ") and GetContexten gives the text of the
// choice.

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

class TGetuigschriftContextDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGetuigschriftContextDialog)
public:
    explicit TGetuigschriftContextDialog(QWidget* parent = nullptr);
    ~TGetuigschriftContextDialog() override;

    void Init(TDMQumo* dataModule);
    void SetContexten(const QString& tekst);
    QString GetContexten() const;

    // The user's actions.
    void VoegToe();
    void Verwijder();
    // A click on the list's header: from the first row to the last and back.
    void KopKlik();

    TQumoClientDataSet* CDSContexten() const { return FCDSContexten; }
    TQumoClientDataSet* MDSelectedContexten() const { return FMDSelectedContexten; }

private:
    std::unique_ptr<TRecSelectionManager> FRSContexten;
    TQumoClientDataSet* FCDSContexten = nullptr;
    TQumoClientDataSet* FMDSelectedContexten = nullptr;
    TQumoDBgrid* FGRContexten = nullptr;
};
