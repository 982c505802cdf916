#pragma once
// The print models of a web-report subject model (a detail of the
// subject-model screen): the print template, the remark memo type, the
// publication windows on the parents' and pupils' websites, and the
// composition edited in TWebRapAfdrukRoosterDlg: the subjects and score
// columns of the recipe with their periods, attitude lists and style sheet.

#include "Webrapafdrukmodelregels.h"

#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"

#include <array>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TWebRapAfdrukRecept;
class TWebRapAfdrukrooster;
class TWebRapCellDetailsFrame;
class TWebRapPeriodesFieldmap;
class TWebRapReceptVakkenFieldMap;
class TWebRapStyleSheetFrame;

class TWebRapAfdrukModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWebRapAfdrukModelForm)
public:
    explicit TWebRapAfdrukModelForm(QWidget* parent = nullptr);
    ~TWebRapAfdrukModelForm() override;

    TQumoClientDataSet* CDSAfdrukModel = nullptr;
    TQumoClientDataSet* CDSAfdrukSjabloon = nullptr;
    TQumoClientDataSet* CDSSelectTypeMemo = nullptr;
    TQumoClientDataSet* CDSReceptVakken = nullptr;

    // The date and time edits of the four publication moments (parents
    // from, parents to, pupils from, pupils to).
    std::array<TQumoDBDateEdit*, 4> EDDatum{};
    std::array<QLineEdit*, 4> EDTijd{};

    QAction* AKopieerWebsite = nullptr;
    QAction* AKopieerDatums = nullptr;
    QAction* ABewerken = nullptr;

    // "Website leerlingen gelijk aan website ouders".
    void KopieerWebsiteOuders();
    // "Kopieer publicatiedatums naar de kolommen van het afdrukmodel."
    void KopieerPublicatiedatums();
    // "Bewerken": the composition dialog, modal.
    void BewerkSamenstelling();
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void AfdrukModelBeforePost(TDataSet& dataSet);
    void ToonTijden();
    void StartBewerken();

    TField* FIGID = nullptr;
    TField* FInstelling = nullptr;
    TDataSource* FVakkenModel = nullptr;
    TDataSource* DSAfdrukModel = nullptr;
    bool FCanEdit = false;
    std::unique_ptr<TWebRapAfdrukRecept> FAfdrukRecept;
};

class TWebRapAfdrukRoosterDlg : public TQumoForm
{
public:
    // Raises "Afdrukmodel mag niet nil zijn" without a print-model dataset.
    TWebRapAfdrukRoosterDlg(QWidget* owner, TWebRapReceptVakkenFieldMap* vakken, TQumoClientDataSet* afdrukModel);
    ~TWebRapAfdrukRoosterDlg() override;

    void Init();

    TQumoClientDataSet* CDSPeriodes = nullptr;
    TQumoClientDataSet* CDSSchooljaarIndelingen = nullptr;
    TQumoClientDataSet* CDSQuotatielijstCombinations = nullptr;
    TQumoClientDataSet* CDSQuotatielijsten = nullptr;

    TWebRapAfdrukrooster* Rooster = nullptr;
    TWebRapCellDetailsFrame* CellDetails = nullptr;
    TWebRapStyleSheetFrame* StyleSheetFrame = nullptr;
    QComboBox* CBIndeling = nullptr;
    QComboBox* CBToon = nullptr;
    TQumoDBgrid* GPeriodes = nullptr;
    TQumoDBgrid* GQuotatielijsten = nullptr;
    QPushButton* BPaneel = nullptr;
    QPushButton* BBewaren = nullptr;
    QWidget* PZijpaneel = nullptr;

    // The drag object of the current period or attitude list; nullptr for
    // an inactive list.
    std::shared_ptr<class TDragDropBase> PeriodeDragObject() const;
    std::shared_ptr<class TDragDropBase> QuotatielijstDragObject() const;
    void KiesIndeling(int index);
    void WisselPaneel();
    void Bewaren();
    void UpdateBewaren();

    // The grid takes its own size, or the scroll box's client area where
    // that is larger (on every activation of the dialog).
    void PasRoosterAan();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;

private:
    void VulQuotatielijsten();
    void StartSleep(TQumoDBgrid& grid, std::shared_ptr<class TDragDropBase> object);

    TWebRapReceptVakkenFieldMap* FVakken;
    TQumoClientDataSet* FAfdrukModel;
    std::unique_ptr<TWebRapPeriodesFieldmap> FPeriodesMap;
    QScrollArea* FScroll = nullptr;
    QSplitter* FSplitter = nullptr;
    // The period list above the attitude lists in the side panel.
    QSplitter* FLijsten = nullptr;
    bool FGeladen = false;
};
