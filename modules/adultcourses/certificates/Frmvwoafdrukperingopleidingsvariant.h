#pragma once
// The prints per organised training variant of adult education.
//
// "VWO Hulpschermen: Afdrukken maken ingerichte opleidingsvariant": for
// the enrolments of an organised training variant of the institution in a
// period ("Schooljaar", "Werkdatum", "Semester", "Trimester" or dates
// "Aangepast"), the enrolment proof, the paid-educational-leave form, the
// participant card or the form C98, one per ticked enrolment, to the
// printer, the screen or PDF files; the enrolments record what was printed
// (TVWOAfdrukInschrijvingenBaseForm). This screen mails nothing.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOAfdrukPerIngOpleidingsVariantForm"));

#include "Frmvwoafdrukinschrijvingenbase.h"

class QComboBox;
class QLabel;
class TQumoDBDateEdit;

class TVWOAfdrukPerIngOpleidingsVariantForm : public TVWOAfdrukInschrijvingenBaseForm
{
    QUMO_FORM_CLASS(TVWOAfdrukPerIngOpleidingsVariantForm)
public:
    explicit TVWOAfdrukPerIngOpleidingsVariantForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVarianten() const { return FVarianten; }
    int VariantID() const;

protected:
    bool KanOphalen() const override;
    void OpenCursisten(TQumoClientDataSet& cursisten) override;
    void SelectieVergrendeld(bool vast) override;
    void SelectieLeegmaken() override;
    void InstellingGewijzigd() override;
    QString PdfNaam(const QString& rapport, bool naamInBestand) const override;
    int PrintKlasID() const override;
    int PrintImvID() const override;

private:
    void PeriodeGewijzigd();
    void DatumGewijzigd();
    void OpenVarianten();

    TQumoClientDataSet* FVarianten = nullptr;
    QComboBox* FCBPeriode = nullptr;
    QLabel* FLVan = nullptr;
    QLabel* FLTot = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoLookupEdit* FLUVariant = nullptr;
};
