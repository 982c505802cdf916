#pragma once
// The weekly timetable import of one teaching-load distribution (the row of
// the distribution overview it opens from): reads an EDT or GP-Untis
// export, matches it with the distribution's agenda, shows in a log what
// saving will change and saves it as weekly recurring agenda points.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QFile>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;

namespace Importlesverdelingtijden {
class TTijdenImport;
}

class TImportLesverdelingTijdenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImportLesverdelingTijdenForm)
public:
    explicit TImportLesverdelingTijdenForm(QWidget* parent = nullptr);
    // Owns: the run and its log file (closed when the screen goes).
    ~TImportLesverdelingTijdenForm() override;

    // The log file of the current run; empty when none.
    QString LogBestand() const { return FLogNaam; }
    bool HeeftRun() const { return FRun != nullptr; }

    TQumoClientDataSet* CDSVakken = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSLokalen = nullptr;
    TQumoClientDataSet* CDSLeseenheden = nullptr;
    TQumoClientDataSet* CDSKlasgroepen = nullptr;
    TQumoClientDataSet* CDSLesgroepen = nullptr;
    TQumoClientDataSet* CDSVervanging = nullptr;
    TQumoClientDataSet* CDSAgendaPunten = nullptr;
    TQumoClientDataSet* CDSAgendaItem = nullptr;
    TQumoClientDataSet* CDSPuntenAanPunt = nullptr;
    TQumoClientDataSet* CDSLesdata = nullptr;
    TQumoClientDataSet* CDSAgendaPS = nullptr;
    TQumoClientDataSet* CDSPersoneelGroepen = nullptr;
    TQumoClientDataSet* CDSPersoneelGroepDetails = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BInlezenClick();
    void BBewarenClick();
    void Inlezen();
    void KiesBestand();
    void Log(const QString& text);
    void OpenLogBestand();
    void HaalData();
    void StopRun();

    QRadioButton* RBEDT = nullptr;
    QRadioButton* RBGPUntis = nullptr;
    QLineEdit* EBestand = nullptr;
    TQumoDBDateEdit* DEVanaf = nullptr;
    QPushButton* BInlezen = nullptr;
    QCheckBox* CBLogOpScherm = nullptr;
    QPlainTextEdit* MLog = nullptr;
    QPushButton* BBewaren = nullptr;
    TDataSource* DSAgendaPunten = nullptr;

    std::unique_ptr<Importlesverdelingtijden::TTijdenImport> FRun;
    QDate FVanaf;
    QDate FVroegsteDatum;
    QString FLogNaam;
    QFile FLog;
    int FLTID = -1;
    QString FLTOmschrijving;
    int FLTSchooljaarFK = 0;
    qint64 FLTWekenA = 0;
    qint64 FLTWekenB = 0;
    qint64 FLTAgendaFK = 0;
    QString FLTSchooljaar;
    QString FISCode;
};
