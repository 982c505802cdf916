#pragma once
// The extended look-up window of municipalities ("Gemeente zoeken"), opened
// by the search controls of a municipality picker over the caller's
// municipality dataset (key GM_ID, display GM_POSTNUMMER or GM_DEELGEMEENTE;
// the dataset with the countries, "DSPSelectGemeenteLand"):
//
//     Frmlookupgemeente::SetUseExtendedGemeenteLookup(true);   // pickers made from now on
//     ce->SetLookupFicheName("TLookupGemeenteForm");           // or by name, always
//
// The user narrows the list to Belgian or foreign municipalities, to one
// country (of those valid on Datum; for a place of birth only those
// admitted as one), to what he types (search mode: the cursor goes to the
// first match; filter mode: only the matches are listed) and to a free
// filter of his own (the filter dialog). For a country of record type "O"
// he may add a municipality (server job 245), after being asked whether a
// municipality of a similar name will do. Hiding the window puts the
// caller's own filter back and stays on the chosen municipality.

#include "basescreens_export.h"
#include "widgets/Editfilter.h"
#include "widgets/Searchcontrol.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDBSearchControl;
class TField;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;

namespace Frmlookupgemeente {

// Makes TLookupGemeenteForm the look-up window of the municipality pickers
// made from now on (false: none). Off when the library loads.
BASESCREENS_EXPORT void SetUseExtendedGemeenteLookup(bool value);
BASESCREENS_EXPORT bool GetUseExtendedGemeenteLookup();

} // namespace Frmlookupgemeente

class BASESCREENS_EXPORT TLookupGemeenteForm : public TCustomLookupForm
{
    QUMO_FORM_CLASS(TLookupGemeenteForm)
public:
    // The images of the tool buttons.
    static constexpr int ImageFilterOff = 0;
    static constexpr int ImageFilterOn = 1;
    static constexpr int ImageSearchMode = 2;
    static constexpr int ImageFilterMode = 3;

    explicit TLookupGemeenteForm(QWidget* parent = nullptr);
    ~TLookupGemeenteForm() override;

    // --- the look-up window's slots
    QString GetEditFilter() override;
    void SetEditFilter(const QString& filter) override;
    void RestoreGridColumns(const QStringList& columns) override;
    void SaveGridColumns(QStringList& columns) override;
    void Init(TDataSource* source, const QString& displayField, const QString& keyField,
              const QString& addNewFormName) override;
    void PositionKeyValue(const QVariant& value) override;
    void PositionKeyPress(QChar key) override;
    void ShowEmptyValue() override;
    QString SearchField() override;

    // The look-up serves a place of birth: countries and municipalities not
    // admitted as one are left out.
    bool DoFilterNtgGeboorteLanden = false;

    // The date on which the countries listed are valid; the work date at
    // first.
    QDate GetDatum() const { return FDatum; }
    void SetDatum(const QDate& datum);

    // --- what the controls do
    // The country choice as a condition, then the filter again (and, in
    // search mode, the search again).
    void FilterLanden();
    // The filter of the caller's dataset from its parts.
    void Refilter();
    // The typed text: filter (filter mode) or go to the first match.
    void SearchOrFilter(const QString& text, bool byPostcode);
    // Search or filter mode.
    bool Filtering() const { return FFiltering; }
    void SetFiltering(bool filtering);
    // "&Nieuwe buitenlandse gemeente...".
    void BNewClick();
    // Puts the caller's own filter back and stays on the same municipality;
    // raises "Kon de vorige filter niet terugplaatsen" when neither it nor
    // the row the cursor was on can be found.
    void FormHide();
    // The filter dialog on the caller's dataset.
    void TBFilterClick();

    // The parts of the filter.
    const QString& UserFilter() const { return FUserFilter; }
    const QString& LandFilter() const { return FLandFilter; }
    const QString& TypedFilter() const { return FTypedFilter; }
    const QString& NisCode() const { return FNisCode; }

    TQumoCachedClientDataSet* CDSland() const { return FLand; }
    TDataSource* DSland() const { return FLandSource; }
    QLineEdit* ECode() const { return FCode; }
    QLineEdit* EGemeente() const { return FGemeente; }
    QCheckBox* CBBelgie() const { return FBelgie; }
    QCheckBox* CBBuitenland() const { return FBuitenland; }
    TDBSearchControl* LELand() const { return FLandSearch; }
    QLabel* LLand() const { return FLandNaam; }
    TQumoDBgrid* Gdata() const { return FGrid; }
    QPushButton* BOk() const { return FOk; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    QPushButton* BNew() const { return FNew; }
    QToolButton* TBLocateFilter() const { return FLocateFilter; }
    QToolButton* TBFilter() const { return FFilterButton; }
    int LocateFilterImage() const { return FLocateFilterImage; }
    int FilterImage() const { return FFilterImage; }

protected:
    void ReplayKeyPress(QChar key) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TAddResult
    {
        arAdded,
        arFailed,
        arCancelled
    };

    TQumoClientDataSet* SourceDataSet() const;
    void LandChanged();
    void UpdateBNew();
    void SearchAgain();
    void TypeInto(QLineEdit* edit, const QString& text);
    TAddResult AddGemeente(QString& naam, QString& postcode, int& id);
    bool HaveGemeente(const QString& naam, int& id, QString& bestaandeNaam, QString& bestaandePostcode);
    bool CreateGemeente(const QString& naam, QString& postcode, int& id);
    QString NewPostcode();
    int LandID() const;
    void UpdateImages();

    QString FDisplayField;
    TField* FKeyField = nullptr;
    QString OldFilter;
    bool OldFiltered = false;
    QString FUserFilter;
    TEditFilter EditFilter;
    QString FLandFilter;
    QString FTypedFilter;
    QString FNisCode;
    QDate FDatum;
    bool FFiltering = false;
    bool FirstInit = true;
    QLineEdit* FLastEdit = nullptr;
    int FLocateFilterImage = ImageSearchMode;
    int FFilterImage = ImageFilterOff;

    TQumoCachedClientDataSet* FLand = nullptr;
    TDataSource* FLandSource = nullptr;
    QLineEdit* FCode = nullptr;
    QLineEdit* FGemeente = nullptr;
    QCheckBox* FBelgie = nullptr;
    QCheckBox* FBuitenland = nullptr;
    TDBSearchControl* FLandSearch = nullptr;
    QLabel* FLandNaam = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FAnnuleren = nullptr;
    QPushButton* FNew = nullptr;
    QToolButton* FLocateFilter = nullptr;
    QToolButton* FFilterButton = nullptr;
    // The screen's datasets and sources, on its connection.
    TScreenData FData{this};
};
