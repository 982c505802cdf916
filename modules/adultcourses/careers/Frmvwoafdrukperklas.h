#pragma once
// The class-wise prints of adult education.
//
// "VWO Hulpschermen: Klassikaal afdrukken maken": for the participants of a
// class of the work date's school year (or of one organised module variant
// of it), the enrolment proof, the paid-educational-leave form, the
// participant card or the form C98, one per ticked participant, to the
// printer, the screen, PDF files or as PDF mails; the enrolments record
// what was printed (TVWOAfdrukInschrijvingenBaseForm).
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOAfdrukPerKlasForm"));

#include "Frmvwoafdrukinschrijvingenbase.h"

class TDBSearchControl;

class TVWOAfdrukPerKlasForm : public TVWOAfdrukInschrijvingenBaseForm
{
    QUMO_FORM_CLASS(TVWOAfdrukPerKlasForm)
public:
    explicit TVWOAfdrukPerKlasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSModulevarianten() const { return FModulevarianten; }
    int KlasID() const;
    int ImvID() const;

protected:
    bool KanOphalen() const override;
    void OpenCursisten(TQumoClientDataSet& cursisten) override;
    void SelectieVergrendeld(bool vast) override;
    void SelectieLeegmaken() override;
    void InstellingGewijzigd() override;
    QString PdfNaam(const QString& rapport, bool naamInBestand) const override;
    int PrintKlasID() const override { return KlasID(); }
    int PrintImvID() const override { return ImvID(); }
    QString MailKlas() const override;

private:
    void KlasGewijzigd();

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModulevarianten = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDBSearchControl* FSCKlas = nullptr;
    TQumoLookupEdit* FLUImv = nullptr;
};
