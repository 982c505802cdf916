#pragma once
// Giving pupils their photo files, by hand for a class or by rule. Both
// assignment screens show the picture files of a folder
// below the photo folder as a grid of pictures (about as many columns as
// rows, cells of the configured size) or as a list of file and holder; the
// choice and sizes are kept under "FotoGrid".
//
// TLeerlingFotoForm: the pupils of one class; a double click on either
// grid, or dragging a picture onto a pupil (or a pupil onto a picture),
// gives the pupil the picture of the picture grid's current cell and frees
// his earlier one. "&Uit kast" / "&Naar kast" copy the class's photos
// between the photo folder and the photo cabinet.
//
// TFotoLeerlingForm: "Verwerken" gives every pupil of an institution (one
// location or class of it) in a period the photo name sub-folder + prefix
// + number + extension. A pupil without the chosen number keeps his photo:
// one shared name would give all of them the same picture.

#include "basescreens_export.h"
#include "Fotogrid.h"
#include "Frmfotobasis.h"

#include <QStringList>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QRadioButton;
class QSpinBox;
class TLeerlingFotoManager;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDrawGrid;
class TQumoLookupEdit;

namespace Frmleerlingfoto {

using TGridMaat = Fotogrid::TGridMaat;
// Columns: the rounded square root of the number of pictures (at least 1);
// rows: enough for all, at least 1.
BASESCREENS_EXPORT TGridMaat GridMaat(int aantal);
// Whether a folder (trailing separator added) begins with the photo folder,
// without regard to case.
BASESCREENS_EXPORT bool InFotoMap(const QString& folder, const QString& fotoMap);
// The warning for a folder outside the photo folder (lines separated by
// 0x1F and a line feed).
BASESCREENS_EXPORT QString MapWaarschuwing(const QString& fotoMap);

} // namespace Frmleerlingfoto

// What a class photo screen is called and which lists it asks for: the
// pupils' screen and the adult-education participants' screen differ only
// in these.
struct TFotoKlasOpzet
{
    QString Caption;
    QString TabCaption;
    QString Group;
    QString Browser;
    // The institutions of the institution look-up.
    QString InstellingProvider = QStringLiteral("DSPSelectIS");
    // The list of classes and its key and code fields.
    QString KlasProvider;
    QString KlasID;
    QString KlasCode;
    // The holders of the class and the caption of the holder column.
    QString HouderProvider;
    QString HouderDataSet;
    QString HouderKop;
    // The class list with photos and the resource folder of its layout
    // (none without a name).
    QString Rapport;
    QString RapportBestand;
    QString RapportMap;
};

class BASESCREENS_EXPORT TLeerlingFotoForm : public TFotoToekennenBasisForm
{
    QUMO_FORM_CLASS(TLeerlingFotoForm)
public:
    explicit TLeerlingFotoForm(QWidget* parent = nullptr);
    ~TLeerlingFotoForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSLeerlingFotos = nullptr;
    TQumoLookupEdit* LESelectIS = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    TQumoDBgrid* DBGLeerlingen = nullptr;

    TLeerlingFotoManager* FotoManager() const;
    bool DropOpLeerling(const QMimeData* data, const QPoint& viewportPos) { return DropOpHouder(data, viewportPos); }
    QMimeData* LeerlingDragData(const QPoint& viewportPos) const { return HouderDragData(viewportPos); }
    // The preference page "Fotos toekennen".
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    TLeerlingFotoForm(QWidget* parent, const TFotoKlasOpzet& opzet);
    // Sets the parameters of the class list for the chosen institution.
    virtual void KlassenParams();
    // Sets the parameters of the holders of the chosen class.
    virtual void HoudersParams();
    void HoudersGeopend(TDataSet& dataSet) override;
    void SetKeuzeEnabled(bool enabled) override;
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    // The shipped class list when the report folder has none.
    QString GetReportFileName(const QString& reportName) override;

private:
    void LESelectISChange();
    void LEKlasChange();
    QString FRapportMap;
};

class BASESCREENS_EXPORT TFotoLeerlingForm : public TFotoGridBasisForm
{
    QUMO_FORM_CLASS(TFotoLeerlingForm)
public:
    explicit TFotoLeerlingForm(QWidget* parent = nullptr);
    ~TFotoLeerlingForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectVP = nullptr;
    TQumoClientDataSet* CDSSelectKlasPerIS = nullptr;
    TQumoClientDataSet* CDSLeerlingFotos = nullptr;
    TQumoLookupEdit* LESelectIS = nullptr;
    TQumoLookupEdit* LEVestigingsPlaats = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    QRadioButton* RBWerkdatum = nullptr;
    QRadioButton* RBSchooljaar = nullptr;
    QComboBox* CBTypeFoto = nullptr;
    QComboBox* CBExtension = nullptr;
    QCheckBox* CBVoorvoegsel = nullptr;
    QLineEdit* EVoorvoegsel = nullptr;
    QCheckBox* CBOverschrijven = nullptr;
    QAction* AVerwerk = nullptr;

    QDate BeginDatum() const;
    QDate EindDatum() const;
    // Pupils left without a photo name because the chosen number is empty.
    int ZonderNummer() const { return FZonderNummer; }
    void AVerwerkExecute();
    void SetLLFoto();
    void UpdateActions();
    // The preference page "Fotos toekennen".
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void LESelectISChange();
    void LEVestigingsPlaatsChange();
    void LEKlasChange();
    void Heropen();
    QLabel* FPeriode = nullptr;
    TLeerlingFotoManager* fmFotoMgr = nullptr;
    int FZonderNummer = 0;
};

// The preference page "Fotos toekennen" of both assignment screens.
class BASESCREENS_EXPORT TFotoInKlasSettingsFrame : public TFotoBasisSettingsFrame
{
public:
    explicit TFotoInKlasSettingsFrame(QWidget* parent = nullptr);
};
