#pragma once
// What the files of one pupil or participant share (the arts-school pupil
// file, the adult-education participant file): the row of the pupil joined
// with his official address on one provider, followed from the list it was
// opened from; the nationality and municipality lists; the official
// address written through a row of its own once the server accepted the
// pupil; the field rules of national and bis number, e-mail, phones and
// bank account; the photo with its file picker and the photo cabinet's two
// actions; the mail, IBAN and BIC buttons; and the editors and rows the
// derived screens lay out with them.
//
// A derived screen names its providers, captions and photo rules in a
// TFicheDef, names the photo manager's cabinet by its class name, lays out its controls with the builders below, binds its own
// field rules in DescribeFields (after the shared ones) and shows its photo
// in FotoTonen.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QColor;
class QFormLayout;
class QLabel;
class QToolButton;
class TDataSource;
class TField;
class TLeerlingFotoManager;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBEdit;
class TQumoFieldLabel;
class TQumoLookupEdit;

class BASESCREENS_EXPORT TLeerlingFicheBasisForm : public TQumoDBForm
{
public:
    // What differs between the files.
    struct TFicheDef
    {
        const char* Provider;         // the pupil and his address, key LL_ID
        const char* DataSetName;      // the main dataset's object name
        const char* AdresProvider;    // the official address row (LL_ID)
        const char* AdresTypeProvider; // the address type "Officieel adres"
        const char* RapportMap;       // the shipped report layouts (resource folder)
        const char* DownloadCaption;  // the cabinet's two actions
        const char* UploadCaption;
        // A picked photo outside the photo folder is kept by its full name
        // (else refused).
        bool FotoBuitenFotomap;
    };

    TQumoClientDataSet* CDSFiche() const { return FFiche; }
    TDataSource* DSFiche() const { return FDSFiche; }
    TQumoClientDataSet* CDSNationaliteiten() const { return FNationaliteiten; }
    TQumoClientDataSet* CDSGemeenten() const { return FGemeenten; }
    QAction* Action(const QString& objectName) const;
    QLabel* FotoLabel() const { return FFoto; }
    // What the photo shows: "placeholder", "bestand:<path>" or what the
    // derived screen names.
    const QString& FotoBron() const { return FFotoBron; }
    // The folder the photo file picker starts in and names the photo
    // relative to (the photo folder, set when the settings are read).
    const QString& FotoBasisMap() const { return FFotoBasisMap; }
    TLeerlingFotoManager* FotoManager() const { return FFotoMgr; }
    bool FormatTel() const { return FFormatTel; }

    bool ControleRijksregisternummer() const { return FControleRR; }
    void SetControleRijksregisternummer(bool value) { FControleRR = value; }

    // Shows the photo of the current row (or the placeholder) as the
    // screen's switches say.
    virtual void FotoTonen() = 0;

    // The national or bis number of the field checked against the row's
    // birth date, gender and unknown-date flag (an empty field passes); a
    // valid number in the wrong one of the two fields is refused.
    void ControleINSZ(const TField& field, bool bisVeld);

protected:
    TLeerlingFicheBasisForm(QWidget* parent, const TFicheDef& def);

    // --- hooks of the main dataset
    // The fields are there: the shared rules are bound, then DescribeFields.
    virtual void DescribeFields(TDataSet& dataSet) { Q_UNUSED(dataSet); }
    virtual void AfterInsert(TDataSet& dataSet) { Q_UNUSED(dataSet); }
    // The default checks both numbers while the check is on.
    virtual void BeforePost(TDataSet& dataSet);
    // After a scroll, a refresh and a cancel.
    virtual void RecordGetoond() = 0;
    // Which actions the row allows; also on every change of the e-mail.
    virtual void UpdateActions() = 0;
    // The lists the screen opens at start beside nationalities and
    // municipalities.
    virtual void OpenLijsten() {}

    // Phone formatting ("FTEL"), the "VT-Statuut" link (custom work
    // "CLASS"), the lists, the row when no list is followed.
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;

    // --- the shared rules
    // E-mail checked on change and trimmed; phones formatted once per
    // change; the account shown in groups of four when valid, kept compact
    // and checked (when typed, or on validation), filling the BIC of its
    // bank.
    void BindMailRegel(TDataSet& dataSet);
    void BindTelefoonRegel(TDataSet& dataSet, std::initializer_list<const char*> fields);
    void BindBankRegel(TDataSet& dataSet, bool checkBijTypen);
    void FormatTelefoon(TField& field);
    void BankrekeningChange(TField& field);
    // The official address of the pupil from the row's LA_ fields: a new
    // row when he has none and something is filled in, else the changed
    // row.
    void SchrijfOfficieelAdres();

    // --- the master's context: the value of the field in the data source
    // of the chain that has `zoekVeld`; invalid when absent.
    QVariant MasterWaarde(const QString& field, const QString& zoekVeld) const;

    // --- actions
    QAction* AddAction(const char* name, const QString& text, std::function<void()> run);
    // "Bericht zenden" and the cabinet's two actions.
    void AddFicheActions();
    // Mail and photo actions enabled as the row allows; with `kastRechten`
    // the cabinet's also as the user's rights on the cabinet allow.
    void UpdateFicheActions(bool kastRechten);
    void MailTo();
    void DownloadFoto();
    void UploadFoto();
    void SelectBIC();
    void IBANFromBBAN();
    void KiesFoto();

    // --- photo
    void ToonPlaceholder();
    void ToonFotoBeeld(const QImage& foto, const QString& bron);
    bool HeeftRij() const;

    // --- builders of the layout, bound to the main data source
    TQumoFieldLabel* VeldLabel(const char* field);
    TQumoDBEdit* AddEdit(QFormLayout* form, const char* field, const char* name);
    TQumoLookupEdit* AddLookup(QFormLayout* form, const char* field, const char* name, TDataSet* lijst,
                               const char* id, const char* tekst);
    // An editor with a button beside it, as one row.
    TQumoDBEdit* AddEditMetKnop(QFormLayout* form, const char* field, const char* name, QToolButton* knop);
    TQumoDBCheckBox* MaakGeboortedatumOngekend();
    // The e-mail with "Bericht zenden", the account with the IBAN button,
    // the BIC with its picker, the photo file with its picker.
    void AddMailRij(QFormLayout* form, int mailBitmap);
    void AddBankRijen(QFormLayout* form);
    void AddFotoBestandRij(QFormLayout* form);
    // The photo, with the cabinet's actions in its context menu.
    QLabel* MaakFotoLabel();
    // The editors of those names get the background colour.
    void KleurEditors(std::initializer_list<const char*> names, const QColor& kleur);

    TQumoClientDataSet* FFiche = nullptr;
    TDataSource* FDSFiche = nullptr;
    TQumoClientDataSet* FNationaliteiten = nullptr;
    TQumoClientDataSet* FGemeenten = nullptr;
    TQumoClientDataSet* FAdres = nullptr;
    TQumoClientDataSet* FAdresType = nullptr;
    TLeerlingFotoManager* FFotoMgr = nullptr;
    QLabel* FFoto = nullptr;
    QImage FPlaceholder;
    QString FFotoBron;
    QString FFotoBasisMap;
    QList<QAction*> FActions;
    bool FControleRR = true;
    bool FFormatTel = false;

private:
    void ToonFotoResultaat(bool ok, const QString& succes);

    TFicheDef FDef;
    bool FTelefoonFormaat = false;
};
