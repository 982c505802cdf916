#pragma once
// The register's every known enrolment of an institution compared with the
// school's data (job 345): a tree of pupils, their enrolments and their
// administrative-group periods, each marked with its comparison status,
// with actions that repair one object or link all unknown objects of a
// kind.

#include "discimus/Frmdiscimusjob.h"

#include <QList>
#include <QMap>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace Frmdumpschoolresultaat {

// The state image of a comparison status; -1 for none.
int StatusImage(int status);
QString StatusCaption(int status);
QString StatusExplanation(int status);

} // namespace Frmdumpschoolresultaat

// One compared object of the answer.
class TDumpObject
{
public:
    int FJID = -1;
    int FIUID = -1;
    int FLLID = -1;
    int FLBID = -1;
    int FLT = 0;
    int FOS = 0;
    int FOT = 0;
};

class TDumpObjects
{
public:
    TDumpObject* AddObject(int JID, int LLID, int IUID, int LBID);
    int Count() const { return static_cast<int>(FItems.size()); }
    TDumpObject* Item(int index) const { return FItems.at(index).get(); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDumpObject>> FItems;
};

class TDumpSchoolResultaatForm : public TDiscimusJobForm
{
    QUMO_FORM_CLASS(TDumpSchoolResultaatForm)
public:
    explicit TDumpSchoolResultaatForm(QWidget* parent = nullptr);

    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override;

    QTreeWidget* Tree() const { return FTree; }
    QLineEdit* EZoeken() const { return FEZoeken; }
    QCheckBox* CBAlleenFouten() const { return FCBAlleenFouten; }
    QListWidget* Legende() const { return FLegende; }
    QLabel* LUitleg() const { return FLUitleg; }
    QWidget* PKoppelen() const { return FPKoppelen; }
    int ServerJobID() const { return FJobID; }
    TQumoClientDataSet* CDSResultaat() const { return FCDSResultaat; }
    TDumpObject* DumpObject(int JID) const { return FObjecten.value(JID); }

    // Rebuilds the tree for the search text and the errors-only box.
    void BouwBoom(const QString& zoeken, bool alleenFouten);
    // The node's object, or the first one above it.
    TDumpObject* GekozenObject() const;
    // Links every unknown object of the kind: 1 pupil, 2 enrolment, 3 period.
    void KoppelAlle(int soort);

protected:
    bool CanClose() override;

private:
    void LeesObjecten();
    void Zoek();
    void NodeGekozen();
    void UpdateActies();
    void Actie(int actie);
    QTreeWidgetItem* Knoop(QTreeWidgetItem* parent, const QString& text, int image, TDumpObject* object);
    void ZetImage(QTreeWidgetItem* item, int image);
    int ImageVan(QTreeWidgetItem* item) const;

    TQumoClientDataSet* FCDSResultaat = nullptr;
    TDataSource* FDSResultaat = nullptr;
    TDumpObjects FDumpObjects;
    QMap<int, TDumpObject*> FObjecten;
    QList<int> FFoutLeerlingen;
    QTreeWidget* FTree = nullptr;
    QLineEdit* FEZoeken = nullptr;
    QCheckBox* FCBAlleenFouten = nullptr;
    QListWidget* FLegende = nullptr;
    QLabel* FLUitleg = nullptr;
    QWidget* FPKoppelen = nullptr;
    QAction* FAVerwijder = nullptr;
    QAction* FAKoppel = nullptr;
    QAction* FACorrigeer = nullptr;
    QMap<QString, QLabel*> FLabels;
    int FJobID = -1;
    QString FZoekTekst;
    bool FBouwen = false;
};
