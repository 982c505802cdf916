#pragma once
// The school statistics as a cube: one of the statistics queries stored in
// the school database, chosen for an institution ("&Instelling", then
// "S&tatistiek", enabled once an institution is chosen), run by the server
// with the institution, its school, the work date's school year and dates
// and the user filled in by the markers' names, and shown in the OLAP frame
// to pivot, slice and print ("Afdruk rooster": the shown slice). "&Tonen"
// shows the cube and becomes "&Leegmaken"; "Uitleg >>>" shows the query's
// explanation. Opened from the menu "Schoolstructuur" beside the statistics
// overview of institutions.

#include "widgets/Qumodbform.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TOLAPFrame;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TOLAPStatsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOLAPStatsForm)
public:
    explicit TOLAPStatsForm(QWidget* parent = nullptr);
    ~TOLAPStatsForm() override;

    static constexpr auto PrintRooster = "Afdruk rooster";

    int OID() const { return FOID; }
    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }

    TQumoClientDataSet* CDSOLAP = nullptr;
    TQumoClientDataSet* CDSSelectInstelling = nullptr;
    TQumoClientDataSet* CubeData = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QLabel* LInstelling = nullptr;
    TQumoLookupEdit* LEStatistiek = nullptr;
    QLabel* LStatistiek = nullptr;
    QAction* ATonen = nullptr;
    QAction* ALeegmaken = nullptr;
    QPushButton* BTonen = nullptr;
    QPushButton* BUitleg = nullptr;
    QPlainTextEdit* MUitleg = nullptr;
    TOLAPFrame* OLAPFrame = nullptr;

protected:
    void InitDataModule() override;
    // The overview's institution list becomes the look-up's list.
    void DoSetMasterBrowser(TDataSource* master) override;
    // "Afdruk rooster" is the shown slice: printed when printing is asked,
    // previewed for any other print action.
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;

private:
    int FOID = 0;
    int FSCID = -1;
    int FISID = -1;

    void InstellingChange();
    void StatistiekChange();
    void UitlegClick();
    void Tonen();
    void Leegmaken();
    // The button carries the show action, or the clear action while a cube
    // is shown.
    void SetButtonAction(QAction* action);
};
