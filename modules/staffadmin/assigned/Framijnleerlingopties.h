#pragma once
// How the server fills a login's "Mijn leerlingen" or "Mijn groepen": six
// options, each a power of two, ticked in one frame and kept as one
// integer (the value the fill jobs read), with the institution's role map
// that turns class contact-person types into pupil-tracking roles.
//
//     frame->InitDataModule(GetConnection());
//     frame->SetISID(isID);
//     frame->SetOperatie(48);            // ticks "werkdatum" and "mijn groepen"
//     job << frame->GetOperatie() << frame->GetMap().join("\r\n");
//
// The role map is a name=value list: a contact-person type id (P_ID of the
// institution's "TPKP" code table), an equals sign and a role id (LVR_ID,
// 1 to 16). It is kept as the institution memo of memo type "ROLMAP";
// without one, the class titular ("TITU") gets role 1.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"
#include <QFrame>
#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QToolButton;
class TCustomQumoConnection;
class TDataSource;
class TQumoDBgrid;
class TQumoClientDataSet;

namespace Mijnleerlingopties {
enum : int {
    opClear = 1,
    opKlastitularis = 2,
    opRapporten = 4,
    opLesverdeling = 8,
    opWerkdatum = 16,
    opMijnGroepen = 32,
};
}

class TMyLeerlingOptionsFrame : public QFrame
{
public:
    explicit TMyLeerlingOptionsFrame(QWidget* parent = nullptr);
    ~TMyLeerlingOptionsFrame() override;

    int GetOperatie() const;
    void SetOperatie(int operatie);
    int GetISID() const { return FISID; }
    void SetISID(int isID);
    // The box of "mijn groepen" and the panel of the titular, report and
    // distribution options with the map button.
    void SetG(bool visible);
    void SetLLG(bool visible);
    // Only clearing is possible when the work date lies outside the school
    // year the fill is for.
    void SetAlleenLijstLeegmaken(bool alleenLeegmaken);
    void SetTitel(const QString& text);
    void InitDataModule(std::shared_ptr<TCustomQumoConnection> connection);

    QStringList GetMap();
    void SetMap(const QStringList& map);
    QString GetMapText() { return GetMap().join(QStringLiteral("\r\n")); }
    void EditMap();
    void CheckMapEnabled();

    QCheckBox* CBClear = nullptr;
    QCheckBox* CBKlastitularis = nullptr;
    QCheckBox* CBRapporten = nullptr;
    QCheckBox* CBlesverdeling = nullptr;
    QCheckBox* CBWerkdatum = nullptr;
    QCheckBox* CBMijnGroepen = nullptr;
    QToolButton* SBMap = nullptr;

    TQumoClientDataSet* CDSRolMap = nullptr;
    TQumoClientDataSet* CDSTypeKlasCP = nullptr;
    TQumoClientDataSet* CDSSelectRollen = nullptr;
    TQumoClientDataSet* CDSTypeMemo = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool CheckDatasets();
    void MaakStandaardMap();
    void SaveMap();

    QLabel* FTitel = nullptr;
    QWidget* FPanelLeegmaken = nullptr;
    QWidget* FPanelTitularis = nullptr;
    QWidget* FPanelGroepen = nullptr;
    int FISID = -1;
    int FMemoType = -1;
    QStringList FMap;
    // The frame's datasets and sources, on its screen's connection.
    TScreenData FData{this};
};

class TMijnLeerlingOptiesDialog : public TQumoDlg
{
public:
    explicit TMijnLeerlingOptiesDialog(QWidget* parent = nullptr);

    void SetOptions(int options) { FOptions->SetOperatie(options); }
    int GetOptions() const { return FOptions->GetOperatie(); }
    void SetISID(int isID) { FOptions->SetISID(isID); }
    int GetISID() const { return FOptions->GetISID(); }
    void InitDataModule(std::shared_ptr<TCustomQumoConnection> connection);
    QString GetRolMap() { return FOptions->GetMapText(); }
    void SetIsGroepen(bool groepen);

    TMyLeerlingOptionsFrame* FOptions = nullptr;
};

// The role map dialog: one row per contact-person type of the institution
// with the role it gets; the class titular's row cannot be changed.
class TMapRolKlasCPForm : public TQumoDlg
{
public:
    explicit TMapRolKlasCPForm(QWidget* parent = nullptr);
    ~TMapRolKlasCPForm() override;

    void SetTypes(TQumoClientDataSet* types) { FTypes = types; }
    void SetRollen(TQumoClientDataSet* rollen) { FRollen = rollen; }
    void SetMap(QStringList* map) { FMap = map; }
    void Initialize();
    void SaveMap();

    TQumoClientDataSet* MDMap() const { return FMemData.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FRollen = nullptr;
    QStringList* FMap = nullptr;
    std::unique_ptr<TQumoClientDataSet> FMemData;
    std::unique_ptr<TDataSource> FSource;
    TQumoDBgrid* FGrid = nullptr;
    bool FInitialized = false;
};
